/*
 * Collects variable requests from TestVariables objects and applies those that concern the tests
 * about to run. The constructors only store a registration; SetVariablesOfTestsToRun later filters
 * the registrations by test, merges their values and changes the environment last.
 */
#include "tests/support/test_variables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

struct Registration {
    std::string tests;
    std::function<Variables(const std::string& home)> values;
};

// A static inside the function exists from its first use, so TestVariables objects constructed
// during static initialization in other source files can register in whatever order they come.
std::vector<Registration>& Registrations()
{
    static std::vector<Registration> registrations;
    return registrations;
}

bool Names(const std::string& tests, const ::testing::TestInfo& test)
{
    const std::string suite = test.test_suite_name();
    return tests == suite || tests == suite + "." + test.name();
}

bool RunsAny(const std::string& tests)
{
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            // GoogleTest applies its filter when RUN_ALL_TESTS begins, so should_run is meaningful
            // only from then on, as in an environment's SetUp.
            if (suite.GetTestInfo(t)->should_run() && Names(tests, *suite.GetTestInfo(t))) return true;
        }
    }
    return false;
}

}  // namespace

TestVariables::TestVariables(std::string tests, std::function<Variables(const std::string& home)> values)
{
    Registrations().push_back({std::move(tests), std::move(values)});
}

TestVariables::TestVariables(std::string tests, Variables values)
    : TestVariables(std::move(tests), [values](const std::string&) { return values; })
{
}

bool SetVariablesOfTestsToRun(const std::string& home)
{
    Variables wanted;
    for (const Registration& registration : Registrations()) {
        if (!RunsAny(registration.tests)) continue;
        for (const auto& [name, value] : registration.values(home)) {
            // emplace keeps the first value, so equal requests merge. Unset and an empty string
            // count as different.
            const auto [known, added] = wanted.emplace(name, value);
            if (!added && known->second != value) return false;
        }
    }
    // Reached only after all requests have merged, so a conflict leaves the environment untouched.
    for (const auto& [name, value] : wanted) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    return true;
}
