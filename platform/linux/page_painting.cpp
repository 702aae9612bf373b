#include "platform/linux/page_painting.h"

#include <dirent.h>
#include <glib.h>

#include <memory>

namespace {

constexpr char kCpuPainting[] = "WEBKIT_SKIA_ENABLE_CPU_RENDERING";

bool HasRenderNode(const std::string& deviceFolder)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(deviceFolder.c_str()), closedir);
    if (!folder) return false;
    while (const dirent* entry = readdir(folder.get())) {
        if (g_str_has_prefix(entry->d_name, "renderD")) return true;
    }
    return false;
}

}  // namespace

bool GlRunsOnCpu(const std::string& deviceFolder)
{
    const char* software = g_getenv("LIBGL_ALWAYS_SOFTWARE");
    if (software && *software && g_strcmp0(software, "0") != 0) return true;
    return !HasRenderNode(deviceFolder);
}

// With GL on the CPU (Mesa's llvmpipe), WebKit's GPU painting compiles shaders for seconds before a page's first
// picture, and the view stays blank meanwhile; its CPU painting shows the page at once.
void ChoosePagePainting()
{
    if (GlRunsOnCpu("/dev/dri")) g_setenv(kCpuPainting, "1", FALSE);
}
