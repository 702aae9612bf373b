// Work the second core does while the first connects to the display and sets up the toolkit and the web view: the
// fonts' configuration and the pictures. Their users wait for what they need of it.
#pragma once

// Starts the work on a thread of its own, once per process; the thread is joined when the process ends.
void StartStartUpWork();
