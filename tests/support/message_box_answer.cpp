/*
 * Answers a modal dialog from a main loop timer that polls every 50 ms until a dialog is visible.
 * AnswerMessageBox allocates the Answer, and AnswerWhenOpen frees it in the one run that finds a
 * dialog, then removes the timer. The ShownMessageBox belongs to the caller and must still exist
 * when the timer fires.
 */
#include "tests/support/message_box_answer.h"

#include <gtk/gtk.h>

#include <utility>

namespace {

struct Answer {
    guint key;
    ShownMessageBox* shown;
};

// The texts of the box's labels, one per line; the buttons' own labels are not the message.
void CollectLabels(GtkWidget* widget, gpointer data)
{
    auto* text = static_cast<std::string*>(data);
    if (GTK_IS_LABEL(widget)) {
        if (!text->empty()) *text += '\n';
        *text += gtk_label_get_text(GTK_LABEL(widget));
    } else if (GTK_IS_CONTAINER(widget) && !GTK_IS_BUTTON(widget)) {
        // Recurses with the same string, so labels inside nested boxes are joined in the order the
        // containers list them.
        gtk_container_foreach(GTK_CONTAINER(widget), CollectLabels, data);
    }
}

gboolean AnswerWhenOpen(gpointer data)
{
    GtkDialog* dialog = OpenMessageBox();
    if (!dialog) return G_SOURCE_CONTINUE;
    auto* answer = static_cast<Answer*>(data);
    // Caption and text are copied before the answer, since answering may destroy the dialog and
    // its labels.
    answer->shown->caption = gtk_window_get_title(GTK_WINDOW(dialog));
    answer->shown->text.clear();
    CollectLabels(gtk_dialog_get_content_area(dialog), &answer->shown->text);
    if (answer->key == GDK_KEY_Return) {
        gtk_widget_activate(gtk_window_get_focus(GTK_WINDOW(dialog)));
    } else {
        // GtkDialog binds Escape to its close signal; every key but Return ends here.
        g_signal_emit_by_name(dialog, "close");
    }
    delete answer;
    return G_SOURCE_REMOVE;
}

}  // namespace

void AnswerMessageBox(guint key, ShownMessageBox* shown) { g_timeout_add(50, AnswerWhenOpen, new Answer{key, shown}); }

GtkDialog* OpenMessageBox()
{
    GList* windows = gtk_window_list_toplevels();
    GtkDialog* found = nullptr;
    for (GList* item = windows; item && !found; item = item->next) {
        if (GTK_IS_DIALOG(item->data) && gtk_widget_get_visible(GTK_WIDGET(item->data))) found = GTK_DIALOG(item->data);
    }
    g_list_free(windows);
    return found;
}
