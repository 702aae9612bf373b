// Which failed navigations of the browser control stand for a site that is down: the statuses the control reports.
#include <gtest/gtest.h>

#include "platform/windows/site_down_recovery.h"

namespace {

TEST(SiteUnreachable, OnlyConnectionFailuresAndServerErrorsCount)
{
    const struct {
        LONG status;
        bool unreachable;
    } cases[] = {
        {INET_E_CANNOT_CONNECT, true},
        {INET_E_RESOURCE_NOT_FOUND, true},
        {INET_E_CONNECTION_TIMEOUT, true},
        {INET_E_DOWNLOAD_FAILURE, true},
        {INET_E_DATA_NOT_AVAILABLE, true},
        {500, true},
        {503, true},
        {599, true},
        // No engine to show the page, a page that is missing, and what lies beyond the server errors.
        {INET_E_CANNOT_INSTANTIATE_OBJECT, false},
        {404, false},
        {499, false},
        {600, false},
        {E_ABORT, false},
    };
    for (const auto& c : cases) EXPECT_EQ(SiteUnreachable(c.status), c.unreachable) << std::hex << c.status;
}

}  // namespace
