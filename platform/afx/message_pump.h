// The class library's message loop: each message is offered to PreTranslateMessage before it is dispatched.
#pragma once

#include "platform/windows.h"

// Offers the message to PreTranslateMessage of its window and each parent up to the top-level window, innermost
// first; TRUE when one of them took it.
BOOL AfxPreTranslateMessage(MSG* msg);
// Waits for one message and handles it: pre-translation, then TranslateMessage and DispatchMessageW. FALSE when
// the message was WM_QUIT, which it leaves taken.
BOOL AfxPumpMessage();
// Handles the messages that are ready now, without waiting, and leaves a quit message queued; FALSE when one is.
// For start-up and tests.
BOOL AfxPumpPendingMessages();
// The exit code the last quit message taken by the library's loops carried.
int AfxQuitCode();
