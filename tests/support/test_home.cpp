/*
 * Creates one temporary folder, points the home and XDG variables into it and keeps its path for
 * TestHome and RemoveTestHome.
 */
#include "tests/support/test_home.h"

#include <cstdlib>
#include <filesystem>

namespace {
std::string g_home;
}

void MakeTestHome()
{
    // A writable array, because mkdtemp replaces the six X characters in place.
    char pattern[] = "/tmp/orvel-test-XXXXXX";
    g_home = mkdtemp(pattern);
    for (const char* sub : {"/data/applications", "/config", "/cache", "/Desktop"})
        std::filesystem::create_directories(g_home + sub);
    // The final 1 overwrites the values inherited from the user's session.
    setenv("HOME", g_home.c_str(), 1);
    setenv("XDG_DATA_HOME", (g_home + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (g_home + "/config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (g_home + "/cache").c_str(), 1);
}

void RemoveTestHome() { std::filesystem::remove_all(g_home); }

const std::string& TestHome() { return g_home; }
