// Tests that start no desktop: their process has one thread unless a test starts more, so a test may set variables
// as it goes, while it has not started any.
#include <gtest/gtest.h>

#include "tests/support/test_home.h"

namespace {

class PlainEnvironment : public ::testing::Environment {
public:
    void SetUp() override { MakeTestHome(); }
    void TearDown() override { RemoveTestHome(); }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new PlainEnvironment);

}  // namespace
