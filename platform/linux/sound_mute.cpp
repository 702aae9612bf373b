// The client's sound on Linux: each web view's own mute, which silences the view's every player in the web process.
#include <webkit2/webkit2.h>

#include "platform/linux/shared_web_process.h"
#include "platform/ours/sound.h"

namespace {

bool g_muted = false;

}  // namespace

bool MuteClientSound(bool muted)
{
    g_muted = muted;
    for (WebKitWebView* view : LiveWebViews()) webkit_web_view_set_is_muted(view, muted);
    return true;
}

bool IsClientSoundMuted() { return g_muted; }
