// What the system's browser control is asked for this executable: its document mode and GPU drawing.
#pragma once

#include <string>
#include <vector>

// Asks for the newest standards mode and for drawing on the GPU, for this executable's file name: left alone, the
// control shows every page in its oldest document mode and draws it in software. For the current user alone, so no
// administrator rights are needed.
void SetBrowserFeatures();
// Takes those requests back; returns the keys where a value of this executable's is left.
std::vector<std::wstring> RemoveBrowserFeatures();
