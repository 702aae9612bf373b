// The home folder of a test process: fresh for each process, with the XDG folders inside it.
#pragma once

#include <string>

// Makes the folder and points HOME and the XDG folders at it. Before any other thread starts: it sets variables.
void MakeTestHome();
void RemoveTestHome();

const std::string& TestHome();
