// The helper that deletes an executable once the process that asked for it has ended (see self_removal.cpp).
#pragma once

// When this process was started as that helper: waits for the process, deletes the file, and returns true, after
// which the process ends without running the client. False for any other command line.
bool RunRemovalHelper();
