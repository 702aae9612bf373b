// Watches the test process: every change to its environment (see environment_guard.cpp), and its threads.
#pragma once

#include <string>
#include <vector>

// The changes made so far while threads ran beyond those the libraries started as they loaded, each as its call, the
// variable and the number of those threads.
std::vector<std::string> EnvironmentChangesWhileThreadsRan();

// How many threads run now beyond the main thread and those the libraries started as they loaded.
int ThreadsStartedSinceLoad();
