// Message boxes: modal GTK dialogs with the client's Chinese button texts.
#include "platform/linux/message_box.h"

#include <gtk/gtk.h>

#include "platform/emulator/driver.h"
#include "platform/linux/dialog_frame.h"
#include "platform/linux/fonts.h"
#include "platform/linux/utf.h"
#include "platform/linux/window_table.h"

namespace {

// Y and N answer a question, alone or with Alt, as the buttons' labels promise.
gboolean OnQuestionKey(GtkWidget* dialog, GdkEventKey* event, gpointer)
{
    if (event->state & GDK_CONTROL_MASK) return FALSE;
    const guint key = gdk_keyval_to_lower(event->keyval);
    if (key != GDK_KEY_y && key != GDK_KEY_n) return FALSE;
    gtk_dialog_response(GTK_DIALOG(dialog), key == GDK_KEY_y ? IDYES : IDNO);
    return TRUE;
}

bool ShownOnDesktop(HWND hwnd)
{
    GtkWindow* window = GtkWindowOf(hwnd);
    return IsWindowVisible(hwnd) && window && gtk_widget_get_mapped(GTK_WIDGET(window));
}

// The shown window highest among a window and those it owns: the login page's popup over the launcher. A box
// transient for the owner alone can end beneath that popup, which the platform keeps above its owner by itself; a
// window manager keeps a box above the window it is transient for.
HWND TopmostShown(HWND window)
{
    for (HWND owned : core::OwnedWindows(window)) {
        if (ShownOnDesktop(owned)) return TopmostShown(owned);
    }
    return window;
}

// Centred on the owner, as Windows places a message box.
void CentreOn(GtkWidget* dialog, const RECT& owner)
{
    GtkRequisition size{};
    gtk_widget_get_preferred_size(dialog, nullptr, &size);
    gtk_window_move(GTK_WINDOW(dialog), owner.left + (owner.right - owner.left - size.width) / 2,
                    owner.top + (owner.bottom - owner.top - size.height) / 2);
}

}  // namespace

int RunMessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type)
{
    const bool yesNo = (type & 0xF) == MB_YESNO;
    InstallFontAliases();
    GtkWidget* dialog = gtk_dialog_new();
    gtk_window_set_title(GTK_WINDOW(dialog), caption ? ToUtf8(caption).c_str() : "错误");
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    gtk_window_set_resizable(GTK_WINDOW(dialog), FALSE);
    GtkWidget* label = gtk_label_new(ToUtf8(text).c_str());
    g_object_set(label, "margin", 20, nullptr);
    gtk_container_add(GTK_CONTAINER(gtk_dialog_get_content_area(GTK_DIALOG(dialog))), label);
    if (yesNo) {
        // The underlined letters show while Alt is held.
        gtk_dialog_add_button(GTK_DIALOG(dialog), "是(_Y)", IDYES);
        gtk_dialog_add_button(GTK_DIALOG(dialog), "否(_N)", IDNO);
        gtk_dialog_set_default_response(GTK_DIALOG(dialog), IDYES);
        g_signal_connect(dialog, "key-press-event", G_CALLBACK(OnQuestionKey), nullptr);
    } else {
        gtk_dialog_add_button(GTK_DIALOG(dialog), "确定", IDOK);
        gtk_dialog_set_default_response(GTK_DIALOG(dialog), IDOK);
    }
    GiveDialogFrame(dialog);
    // Above the owner where the desktop shows it, and centred on it; else in the middle of the screen.
    const HWND top = core::TopLevelOf(owner);
    if (top && ShownOnDesktop(top)) {
        gtk_window_set_transient_for(GTK_WINDOW(dialog), GtkWindowOf(TopmostShown(top)));
        gtk_widget_show_all(gtk_dialog_get_content_area(GTK_DIALOG(dialog)));
        RECT rect{};
        GetWindowRect(top, &rect);
        CentreOn(dialog, rect);
    } else {
        gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    }
    gtk_widget_show_all(dialog);
    gtk_widget_grab_focus(gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), yesNo ? IDYES : IDOK));
    // Enter answers the default button; Escape and the close box give the negative answer.
    const int response = gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
    if (response == IDYES || response == IDNO || response == IDOK) return response;
    return yesNo ? IDNO : IDOK;
}
