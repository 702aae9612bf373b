// Tray icons on the desktop's system tray: a StatusNotifierItem wherever a watcher takes it, an XEmbed icon
// otherwise, and the XEmbed icon again whenever the watcher goes away.
#include <gtk/gtk.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/linux/double_click.h"
#include "platform/linux/icon_object.h"
#include "platform/linux/owned.h"
#include "platform/linux/status_notifier_item.h"
#include "platform/linux/utf.h"
#include "platform/shell.h"
#include "platform/windows.h"

// GtkStatusIcon is GTK 3's only way to reach an XEmbed tray; it is deprecated, not gone.
G_GNUC_BEGIN_IGNORE_DEPRECATIONS

namespace {

struct TrayIcon {
    GObjectPtr<GtkStatusIcon> status;
    HWND window;
    UINT id;
    UINT callbackMessage;
    DoubleClick doubleClick;
    std::unique_ptr<StatusNotifierItem> notifierItem;
};

std::map<std::pair<HWND, UINT>, TrayIcon> g_icons;

void PostLeftPress(const TrayIcon& tray, bool doubleClick)
{
    if (tray.callbackMessage) {
        PostMessageW(tray.window, tray.callbackMessage, tray.id, doubleClick ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN);
    }
}

gboolean OnPress(GtkStatusIcon*, GdkEventButton* event, gpointer data)
{
    auto* tray = static_cast<TrayIcon*>(data);
    // GTK reports a double click's second press as a plain press too; Windows reports it as the double click only.
    if (event->type == GDK_BUTTON_PRESS && event->button == 1) {
        PostLeftPress(*tray, tray->doubleClick.IsSecondPress(gtk_settings_get_default(), *event));
    }
    return TRUE;
}

// The XEmbed icon waits hidden until it is known whether a watcher takes the item; without a session bus it shows
// as soon as the bus is found missing.
void AddNotifierItem(TrayIcon& tray, GdkPixbuf* icon, const std::string& tip)
{
    tray.notifierItem = std::make_unique<StatusNotifierItem>(
        icon, tip,
        StatusNotifierItem::Handlers{
            [&tray](bool shown) { gtk_status_icon_set_visible(tray.status.get(), !shown); },
            [&tray](bool doubleClick) { PostLeftPress(tray, doubleClick); },
        });
}

BOOL Add(const NOTIFYICONDATAW& data)
{
    const auto key = std::make_pair(data.hWnd, data.uID);
    if (g_icons.contains(key) || !IsWindow(data.hWnd)) return FALSE;
    TrayIcon& tray = g_icons[key];
    GObjectPtr<GtkStatusIcon> statusIcon(
        GTK_STATUS_ICON(g_object_new(GTK_TYPE_STATUS_ICON, "visible", FALSE, nullptr)));
    tray = {
        std::move(statusIcon), data.hWnd, data.uID, (data.uFlags & NIF_MESSAGE) ? data.uCallbackMessage : 0, {}, {}};
    GdkPixbuf* icon = (data.uFlags & NIF_ICON) && data.hIcon ? data.hIcon->pixbuf : nullptr;
    if (icon) gtk_status_icon_set_from_pixbuf(tray.status.get(), icon);
    const std::string tip = (data.uFlags & NIF_TIP) ? ToUtf8(data.szTip) : std::string();
    if (!tip.empty()) {
        gtk_status_icon_set_tooltip_text(tray.status.get(), tip.c_str());
        gtk_status_icon_set_title(tray.status.get(), tip.c_str());
    }
    if (tray.callbackMessage) g_signal_connect(tray.status.get(), "button-press-event", G_CALLBACK(OnPress), &tray);
    AddNotifierItem(tray, icon, tip);
    return TRUE;
}

BOOL Delete(const NOTIFYICONDATAW& data)
{
    auto it = g_icons.find(std::make_pair(data.hWnd, data.uID));
    if (it == g_icons.end()) return FALSE;
    it->second.notifierItem.reset();
    gtk_status_icon_set_visible(it->second.status.get(), FALSE);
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
