// Message boxes: modal GTK dialogs with the client's Chinese button texts.
#include "platform/linux/message_box.h"

#include <gtk/gtk.h>

#include "platform/core/win32/window_object.h"
#include "platform/linux/utf.h"

int RunMessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type)
{
    const bool yesNo = (type & 0xF) == MB_YESNO;
    GtkWidget* dialog = gtk_dialog_new();
    gtk_window_set_title(GTK_WINDOW(dialog), caption ? ToUtf8(caption).c_str() : "错误");
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    gtk_window_set_resizable(GTK_WINDOW(dialog), FALSE);
    // Centred on the owner where the desktop shows it, else on the screen.
    WindowObject* w = core::Lookup(core::TopLevelOf(owner));
    const bool shownOwner = w && w->driverWindow && gtk_widget_get_mapped(GTK_WIDGET(w->driverWindow));
    if (shownOwner) gtk_window_set_transient_for(GTK_WINDOW(dialog), GTK_WINDOW(w->driverWindow));
    gtk_window_set_position(GTK_WINDOW(dialog), shownOwner ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);
    GtkWidget* label = gtk_label_new(ToUtf8(text).c_str());
    g_object_set(label, "margin", 20, nullptr);
    gtk_container_add(GTK_CONTAINER(gtk_dialog_get_content_area(GTK_DIALOG(dialog))), label);
    if (yesNo) {
        gtk_dialog_add_button(GTK_DIALOG(dialog), "是(Y)", IDYES);
        gtk_dialog_add_button(GTK_DIALOG(dialog), "否(N)", IDNO);
        gtk_dialog_set_default_response(GTK_DIALOG(dialog), IDYES);
    } else {
        gtk_dialog_add_button(GTK_DIALOG(dialog), "确定", IDOK);
        gtk_dialog_set_default_response(GTK_DIALOG(dialog), IDOK);
    }
    // A box can be moved and closed, never minimised or maximised, and has no buttons to try.
    gtk_widget_realize(dialog);
    GdkWindow* window = gtk_widget_get_window(dialog);
    gdk_window_set_functions(window, GdkWMFunction(GDK_FUNC_MOVE | GDK_FUNC_CLOSE));
    gdk_window_set_decorations(window, GdkWMDecoration(GDK_DECOR_BORDER | GDK_DECOR_TITLE | GDK_DECOR_MENU));
    gtk_widget_show_all(dialog);
    gtk_widget_grab_focus(gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), yesNo ? IDYES : IDOK));
    // Enter answers the default button; Escape and the close box give the negative answer.
    const int response = gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
    if (response == IDYES || response == IDNO || response == IDOK) return response;
    return yesNo ? IDNO : IDOK;
}
