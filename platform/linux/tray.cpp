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
    HWND window;
    UINT id;
    UINT callbackMessage;
    GObjectPtr<GdkPixbuf> icon;
    std::string tip;
    DoubleClick doubleClick;
    GObjectPtr<GtkStatusIcon> status;  // the XEmbed icon, once it has been shown
    std::unique_ptr<StatusNotifierItem> notifierItem;
};

std::map<std::pair<HWND, UINT>, TrayIcon> g_icons;

void PostMouse(const TrayIcon& tray, UINT message)
{
    if (tray.callbackMessage) PostMessageW(tray.window, tray.callbackMessage, tray.id, message);
}

void PostLeftPress(const TrayIcon& tray, bool doubleClick)
{
    PostMouse(tray, doubleClick ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN);
}

// The menu gesture, by the right button or the keyboard, as the taskbar reports a right click: down, then up, where
// programs open their menus.
void PostMenuGesture(const TrayIcon& tray)
{
    PostMouse(tray, WM_RBUTTONDOWN);
    PostMouse(tray, WM_RBUTTONUP);
}

gboolean OnPress(GtkStatusIcon*, GdkEventButton* event, gpointer data)
{
    auto* tray = static_cast<TrayIcon*>(data);
    // GTK reports a double click's second press as a plain press too; Windows reports it as the double click only.
    if (event->type == GDK_BUTTON_PRESS && event->button == 1) {
        PostLeftPress(*tray, tray->doubleClick.IsSecondPress(gtk_settings_get_default(), *event));
    } else if (event->type == GDK_BUTTON_PRESS && event->button == 3) {
        PostMouse(*tray, WM_RBUTTONDOWN);
    }
    return TRUE;
}

// The menu opens on the release, as on Windows: opened on the press, the release would choose the item under it.
gboolean OnRelease(GtkStatusIcon*, GdkEventButton* event, gpointer data)
{
    if (event->button == 3) PostMouse(*static_cast<TrayIcon*>(data), WM_RBUTTONUP);
    return TRUE;
}

// The pointer's presses are taken above, so this is the keyboard's menu key on a focused icon.
void OnKeyboardMenu(GtkStatusIcon*, guint, guint, gpointer data) { PostMenuGesture(*static_cast<TrayIcon*>(data)); }

// The XEmbed icon is made when it first shows, and made shown. Made hidden, GTK would dock it in the tray and take
// it out again at once, and under a window manager the second docking trips GDK's count of frozen updates.
GtkStatusIcon* NewStatusIcon(TrayIcon& tray)
{
    GtkStatusIcon* status = tray.icon ? gtk_status_icon_new_from_pixbuf(tray.icon.get()) : gtk_status_icon_new();
    if (!tray.tip.empty()) {
        gtk_status_icon_set_tooltip_text(status, tray.tip.c_str());
        gtk_status_icon_set_title(status, tray.tip.c_str());
    }
    if (tray.callbackMessage) {
        g_signal_connect(status, "button-press-event", G_CALLBACK(OnPress), &tray);
        g_signal_connect(status, "button-release-event", G_CALLBACK(OnRelease), &tray);
        g_signal_connect(status, "popup-menu", G_CALLBACK(OnKeyboardMenu), &tray);
    }
    return status;
}

void ShowStatusIcon(TrayIcon& tray, bool shown)
{
    if (tray.status) {
        gtk_status_icon_set_visible(tray.status.get(), shown);
    } else if (shown) {
        tray.status.reset(NewStatusIcon(tray));
    }
}

// The XEmbed icon waits until it is known whether a watcher takes the item; without a session bus it shows as soon
// as the bus is found missing.
void AddNotifierItem(TrayIcon& tray)
{
    tray.notifierItem =
        std::make_unique<StatusNotifierItem>(tray.icon.get(), tray.tip,
                                             StatusNotifierItem::Handlers{
                                                 [&tray](bool shown) { ShowStatusIcon(tray, !shown); },
                                                 [&tray](bool doubleClick) { PostLeftPress(tray, doubleClick); },
                                                 [&tray] { PostMenuGesture(tray); },
                                             });
}

BOOL Add(const NOTIFYICONDATAW& data)
{
    const auto key = std::make_pair(data.hWnd, data.uID);
    if (g_icons.contains(key) || !IsWindow(data.hWnd)) return FALSE;
    TrayIcon& tray = g_icons[key];
    tray.window = data.hWnd;
    tray.id = data.uID;
    tray.callbackMessage = (data.uFlags & NIF_MESSAGE) ? data.uCallbackMessage : 0;
    if ((data.uFlags & NIF_ICON) && data.hIcon) tray.icon.reset(GDK_PIXBUF(g_object_ref(data.hIcon->pixbuf)));
    tray.tip = (data.uFlags & NIF_TIP) ? ToUtf8(data.szTip) : std::string();
    AddNotifierItem(tray);
    return TRUE;
}

BOOL Delete(const NOTIFYICONDATAW& data)
{
    auto it = g_icons.find(std::make_pair(data.hWnd, data.uID));
    if (it == g_icons.end()) return FALSE;
    it->second.notifierItem.reset();
    ShowStatusIcon(it->second, false);
    g_icons.erase(it);
    return TRUE;
}

}  // namespace

BOOL Shell_NotifyIconW(DWORD message, NOTIFYICONDATAW* data)
{
    // As on Windows, a record whose size is not set is refused.
    if (!data || data->cbSize != sizeof(NOTIFYICONDATAW)) return FALSE;
    if (message == NIM_ADD) return Add(*data);
    if (message == NIM_DELETE) return Delete(*data);
    return FALSE;
}

G_GNUC_END_IGNORE_DEPRECATIONS
