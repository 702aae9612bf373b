// The tests' processes change their environment only while no other thread runs: glibc's getenv takes no lock, and
// a setenv that moves the variables while another thread walks them can crash the process. setenv, unsetenv,
// putenv and clearenv are interposed here for every caller in the process, the toolkit's libraries included; a call
// that changes the environment while a thread runs beyond those the libraries started as they loaded fails the run.
#include "tests/support/environment_guard.h"

#include <dirent.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

namespace {

std::set<std::string> Tasks()
{
    std::set<std::string> tasks;
    DIR* folder = opendir("/proc/self/task");
    if (!folder) return tasks;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] != '.') tasks.insert(entry->d_name);
    }
    closedir(folder);
    return tasks;
}

// The main thread and those the libraries started as they loaded, before any code of ours ran: JavaScriptCore starts
// one, which waits idle and never reads the environment.
const std::set<std::string>& LoadedThreads()
{
    static const std::set<std::string> threads = Tasks();
    return threads;
}

}  // namespace

int ThreadsStartedSinceLoad()
{
    int started = 0;
    for (const std::string& task : Tasks()) started += LoadedThreads().count(task) == 0;
    return started;
}

namespace {

std::mutex g_lock;

std::vector<std::string>& Changes()
{
    static std::vector<std::string> changes;
    return changes;
}

void NoteChange(const char* call, const char* what)
{
    const int threads = ThreadsStartedSinceLoad();
    if (threads == 0) return;
    const std::string change = std::string(call) + "(" + what + ") with " + std::to_string(threads) + " threads running";
    std::fprintf(stderr, "The environment changed while other threads ran: %s\n", change.c_str());
    const std::lock_guard<std::mutex> lock(g_lock);
    Changes().push_back(change);
}

template <typename Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Fails the run when a change was noted, whichever test or library made it.
class EnvironmentCheck : public ::testing::Environment {
public:
    void TearDown() override { EXPECT_EQ(EnvironmentChangesWhileThreadsRan(), std::vector<std::string>{}); }
};

const auto* const g_check = (LoadedThreads(), ::testing::AddGlobalTestEnvironment(new EnvironmentCheck));

}  // namespace

std::vector<std::string> EnvironmentChangesWhileThreadsRan()
{
    const std::lock_guard<std::mutex> lock(g_lock);
    return Changes();
}

extern "C" int setenv(const char* name, const char* value, int overwrite) noexcept
{
    static const auto next = Next<int (*)(const char*, const char*, int)>("setenv");
    if (name && (overwrite || !getenv(name))) NoteChange("setenv", name);
    return next(name, value, overwrite);
}

extern "C" int unsetenv(const char* name) noexcept
{
    static const auto next = Next<int (*)(const char*)>("unsetenv");
    if (getenv(name)) NoteChange("unsetenv", name);
    return next(name);
}

extern "C" int putenv(char* assignment) noexcept
{
    static const auto next = Next<int (*)(char*)>("putenv");
    NoteChange("putenv", assignment);
    return next(assignment);
}

extern "C" int clearenv() noexcept
{
    static const auto next = Next<int (*)()>("clearenv");
    NoteChange("clearenv", "");
    return next();
}
