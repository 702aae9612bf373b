// Message boxes: modal GTK dialogs with the client's Chinese button texts.
#pragma once

#include "platform/windows.h"

// Runs the box until the user answers: IDOK, IDYES or IDNO.
int RunMessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
