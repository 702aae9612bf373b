#include "platform/linux/start_up_work.h"

#include <thread>

#include "platform/linux/fonts.h"
#include "platform/linux/prepared_pictures.h"

namespace {

// Joined when the process ends, before the pictures it decodes into go: they were listed before it started.
struct StartUpThread {
    std::thread thread;
    ~StartUpThread() { thread.join(); }
};

}  // namespace

void StartStartUpWork()
{
    static const StartUpThread work = [] {
        ListPicturesToPrepare();
        return StartUpThread{std::thread([] {
            InstallFontAliases();
            DecodeListedPictures();
        })};
    }();
}
