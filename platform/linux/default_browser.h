// The desktop's default web browser.
#pragma once

#include <string>

// Opens a web address (http or https, nothing else) in the default browser; false when it is not one or no browser
// could be started.
bool OpenInDefaultBrowser(const std::string& address);
