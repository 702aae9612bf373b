// Tray icons on the desktop's system tray.
#include <gtk/gtk.h>

#include <map>
#include <utility>

#include "platform/linux/double_click.h"
#include "platform/linux/icon_object.h"
#include "platform/linux/utf.h"
#include "platform/shell.h"
#include "platform/windows.h"

// GtkStatusIcon is GTK 3's only way to reach an XEmbed tray; it is deprecated, not gone.
G_GNUC_BEGIN_IGNORE_DEPRECATIONS

namespace {

struct TrayIcon {
    GtkStatusIcon* icon;
    HWND window;
    UINT id;
    UINT callbackMessage;
    DoubleClick doubleClick;
};

std::map<std::pair<HWND, UINT>, TrayIcon> g_icons;

gboolean OnPress(GtkStatusIcon*, GdkEventButton* event, gpointer data)
{
    auto* tray = static_cast<TrayIcon*>(data);
    // GTK reports a double click's second press as a plain press too; Windows reports it as the double click only.
    if (event->type == GDK_BUTTON_PRESS && event->button == 1) {
        const bool second = tray->doubleClick.IsSecondPress(gtk_settings_get_default(), *event);
        PostMessageW(tray->window, tray->callbackMessage, tray->id, second ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN);
    }
    return TRUE;
}

BOOL Add(const NOTIFYICONDATAW& data)
{
    const auto key = std::make_pair(data.hWnd, data.uID);
    if (g_icons.contains(key) || !IsWindow(data.hWnd)) return FALSE;
    TrayIcon& tray = g_icons[key];
    tray = {gtk_status_icon_new(), data.hWnd, data.uID, (data.uFlags & NIF_MESSAGE) ? data.uCallbackMessage : 0, {}};
    if ((data.uFlags & NIF_ICON) && data.hIcon) gtk_status_icon_set_from_pixbuf(tray.icon, data.hIcon->pixbuf);
    if (data.uFlags & NIF_TIP) {
        const std::string tip = ToUtf8(data.szTip);
        gtk_status_icon_set_tooltip_text(tray.icon, tip.c_str());
        gtk_status_icon_set_title(tray.icon, tip.c_str());
    }
    if (tray.callbackMessage) g_signal_connect(tray.icon, "button-press-event", G_CALLBACK(OnPress), &tray);
    return TRUE;
}

BOOL Delete(const NOTIFYICONDATAW& data)
{
    auto it = g_icons.find(std::make_pair(data.hWnd, data.uID));
    if (it == g_icons.end()) return FALSE;
    gtk_status_icon_set_visible(it->second.icon, FALSE);
    g_object_unref(it->second.icon);
    g_icons.erase(it);
    return TRUE;
}

}  // namespace

BOOL Shell_NotifyIconW(DWORD message, NOTIFYICONDATAW* data)
{
    if (!data) return FALSE;
    if (message == NIM_ADD) return Add(*data);
    if (message == NIM_DELETE) return Delete(*data);
    return FALSE;
}

G_GNUC_END_IGNORE_DEPRECATIONS
