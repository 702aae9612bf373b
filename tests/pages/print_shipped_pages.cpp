// Writes every page the client makes itself into a folder, as the browser views receive them, for the page check.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/shared/error_page.h"

namespace {

struct Page {
    const char* name;
    PageTrouble trouble;
    // Empty for a page that is given no waiting time, as the refused page is.
    std::optional<std::chrono::seconds> wait;
};

constexpr Page kPages[] = {
    {"unreachable.html", PageTrouble::kUnreachable, std::chrono::seconds(8)},
    {"crashed.html", PageTrouble::kCrashed, std::chrono::seconds(2)},
    {"refused.html", PageTrouble::kRefused, std::nullopt},
};

}  // namespace

int main(int argc, char** argv)
{
    // A wrong call exits with 2 and a page that could not be written with 1, so a script can tell
    // them apart.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const Page& page : kPages) {
        std::ofstream file(folder / page.name, std::ios::binary);
        file << ErrorPageHtml(page.trouble, page.wait);
        // Flushing pushes the buffered text out while its failure can still be reported. A file
        // that could not be opened fails here too.
        if (!file.flush()) {
            std::fprintf(stderr, "cannot write %s\n", (folder / page.name).c_str());
            return 1;
        }
    }
    return 0;
}
