// Answering the client's message boxes as a player would, from inside the test process.
#pragma once

#include <gtk/gtk.h>

#include <string>

// The message box open now, or null.
GtkDialog* OpenMessageBox();

// What a message box showed before it was answered.
struct ShownMessageBox {
    std::string caption;
    std::string text;
};

// Once a message box is open, notes what it shows and answers it: Enter activates its focused (default) button,
// Escape closes it. Answers only the next box.
void AnswerMessageBox(guint key, ShownMessageBox* shown);
