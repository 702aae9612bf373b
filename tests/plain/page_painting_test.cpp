/*
 * Checks when GL is taken to run on the CPU, using temporary folders in place of the device folder
 * and one environment variable.
 */
#include <gtest/gtest.h>
#include <glib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/linux/page_painting.h"

namespace {

// A device folder as /dev/dri looks on a machine with the listed entries.
class DeviceFolder {
public:
    explicit DeviceFolder(std::initializer_list<const char*> entries)
    {
        // mkdtemp writes the name it chose over the X's, so the pattern has to be a writable
        // array.
        char pattern[] = "/tmp/orvel-dri-XXXXXX";
        path_ = mkdtemp(pattern);
        for (const char* entry : entries) std::ofstream(path_ + "/" + entry);
    }
    ~DeviceFolder() { std::filesystem::remove_all(path_); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

TEST(PagePainting, GlRunsOnTheCpuWithoutARenderNodeOrWhenSoftwareGlIsAsked)
{
    // A value inherited from the shell would decide the checks below, which are about the folder
    // alone.
    g_unsetenv("LIBGL_ALWAYS_SOFTWARE");
    const DeviceFolder gpu({"card0", "renderD128"});
    const DeviceFolder displayOnly({"card0"});
    const DeviceFolder empty({});
    EXPECT_FALSE(GlRunsOnCpu(gpu.Path()));
    EXPECT_TRUE(GlRunsOnCpu(displayOnly.Path()));
    EXPECT_TRUE(GlRunsOnCpu(empty.Path()));
    EXPECT_TRUE(GlRunsOnCpu("/nonexistent/dri"));

    g_setenv("LIBGL_ALWAYS_SOFTWARE", "1", TRUE);
    EXPECT_TRUE(GlRunsOnCpu(gpu.Path()));
    // The value counts, not mere presence: "0" leaves the decision to the render node.
    g_setenv("LIBGL_ALWAYS_SOFTWARE", "0", TRUE);
    EXPECT_FALSE(GlRunsOnCpu(gpu.Path()));
    g_unsetenv("LIBGL_ALWAYS_SOFTWARE");
}

}  // namespace
