/*
 * Registers a shell script as the test desktop's web browser and reads back the log file that the
 * script appends to.
 */
#include "tests/support/browser_recorder.h"

#include <sys/stat.h>

#include <fstream>

#include "tests/support/desktop_fixture.h"

namespace {

std::string LogPath() { return TestHome() + "/opened.txt"; }

}  // namespace

void InstallRecordingBrowser()
{
    const std::string script = TestHome() + "/record-browser";
    // Passing the address as an argument to %s keeps percent signs and backslashes in it
    // unchanged, one address per line.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << LogPath() << "'\n";
    chmod(script.c_str(), 0755);
    std::ofstream(TestHome() + "/data/applications/orvel-test-browser.desktop")
        << "[Desktop Entry]\nType=Application\nName=Test browser\nExec=" << script
        << " %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n";
    std::ofstream(TestHome() + "/config/mimeapps.list")
        << "[Default Applications]\nx-scheme-handler/http=orvel-test-browser.desktop\n"
        << "x-scheme-handler/https=orvel-test-browser.desktop\n";
}

// Before the first address is opened there is no log, and the result is empty.
std::vector<std::string> OpenedAddresses()
{
    std::vector<std::string> addresses;
    std::ifstream log(LogPath());
    for (std::string line; std::getline(log, line);) addresses.push_back(line);
    return addresses;
}
