// Variables that some tests run with. They are set before the platform starts its threads, since a change to the
// environment while another thread reads it can crash the process: the test command runs each test in a process of
// its own, and the desktop fixture sets the variables of the tests that process runs.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

// Each variable's value; nullopt to have it unset.
using Variables = std::map<std::string, std::optional<std::string>>;

class TestVariables {
public:
    // For the tests named by tests: a suite ("Launcher") or one test ("Launcher.StartsInTheMiddle"). values gets the
    // process's test home.
    TestVariables(std::string tests, std::function<Variables(const std::string& home)> values);
    TestVariables(std::string tests, Variables values);
};

// Sets the variables of the tests this process runs; false, setting none, when two of them want one differently.
bool SetVariablesOfTestsToRun(const std::string& home);
