// A stand-in default web browser for the test desktop: it records every address it is asked to open.
#pragma once

#include <string>
#include <vector>

// Installs the recorder as the desktop's handler for http and https addresses.
void InstallRecordingBrowser();
// The addresses opened so far, oldest first.
std::vector<std::string> OpenedAddresses();
