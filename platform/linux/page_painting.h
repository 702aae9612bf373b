// How web processes paint pages: on the GPU where the machine has one, on the CPU where it has none.
#pragma once

#include <string>

// True when GL would run on the CPU: no GPU render node in deviceFolder ("/dev/dri"), or software GL asked for.
bool GlRunsOnCpu(const std::string& deviceFolder);

// Has web processes started from now on paint on the CPU where GL would run there, unless the user chose
// otherwise. Before any other thread starts: it sets the process's environment.
void ChoosePagePainting();
