#include "platform/linux/gtk_driver.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/linux/app_identity.h"
#include "platform/linux/cairo_surface.h"
#include "platform/linux/child_widgets.h"
#include "platform/linux/configure_serials.h"
#include "platform/linux/desktop_events.h"
#include "platform/linux/desktop_monitors.h"
#include "platform/linux/dialog_frame.h"
#include "platform/linux/double_click.h"
#include "platform/linux/frame_tracking.h"
#include "platform/linux/free_fixed.h"
#include "platform/linux/hotkey_grabs.h"
#include "platform/linux/icon_object.h"
#include "platform/linux/keys.h"
#include "platform/linux/late_drag.h"
#include "platform/linux/layered_shape.h"
#include "platform/linux/loading_picture.h"
#include "platform/linux/main_loop.h"
#include "platform/linux/message_box.h"
#include "platform/linux/owned.h"
#include "platform/linux/paint_now.h"
#include "platform/linux/painting.h"
#include "platform/linux/picture_tiles.h"
#include "platform/linux/popup_menu.h"
#include "platform/linux/portal_shortcuts.h"
#include "platform/linux/session_kind.h"
#include "platform/linux/stacking.h"
#include "platform/linux/startup_notification.h"
#include "platform/linux/utf.h"
#include "platform/linux/web_view.h"
#include "platform/linux/window_table.h"
#include "platform/ours/text.h"
#include "platform/process.h"

namespace {

GtkWindow* WindowOf(HWND hwnd) { return GtkWindowOf(hwnd); }

HWND HandleOf(gpointer data) { return static_cast<HWND>(data); }

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)); }

bool IsLayered(HWND hwnd) { return (static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE)) & WS_EX_LAYERED) != 0; }

WString WindowText(HWND hwnd)
{
    WString text(64, 0);
    // A text that fills the buffer may go on past it.
    while (GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size())) >= static_cast<int>(text.size()) - 1) {
        text.resize(text.size() * 2);
    }
    text.resize(std::char_traits<WCHAR>::length(text.c_str()));
    return text;
}

// A window's rectangle on the screen.
RECT RectOf(HWND hwnd)
{
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    return rect;
}

SIZE SizeOf(HWND hwnd)
{
    const RECT rect = RectOf(hwnd);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

// Where a child window sits in its parent's client area.
POINT PlaceInParent(HWND child)
{
    const RECT rect = RectOf(child);
    POINT origin{rect.left, rect.top};
    ScreenToClient(GetParent(child), &origin);
    return origin;
}

// Paints a window's surface and then, over it, each visible child in sibling order.
void PaintWithChildren(cairo_t* cr, HWND hwnd, double x, double y)
{
    // A child with a widget of its own is shown by the widget.
    if (!IsWindow(hwnd) || !(StyleOf(hwnd) & WS_VISIBLE) || ChildWidgetOf(hwnd)) return;
    const SIZE size = SizeOf(hwnd);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, size.cx, size.cy);
    cairo_clip(cr);
    cairo_set_source_surface(cr, CairoOf(core::SurfaceOf(hwnd)), x, y);
    cairo_paint(cr);
    for (HWND child : core::ChildWindows(hwnd)) {
        const POINT place = PlaceInParent(child);
        PaintWithChildren(cr, child, x + place.x, y + place.y);
    }
    cairo_restore(cr);
}

gboolean OnDraw(GtkWidget*, cairo_t* cr, gpointer data)
{
    const HWND hwnd = HandleOf(data);
    if (!IsWindow(hwnd)) return FALSE;
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    if (IsLayered(hwnd)) {
        // A layered window shows only the picture it was given; its children are never seen.
        if (const BackendWindow* record = FindRecord(hwnd); record && record->layeredPicture) {
            cairo_set_source_surface(cr, CairoOf(record->layeredPicture.get()), 0, 0);
        } else {
            cairo_set_source_rgba(cr, 0, 0, 0, 0);
        }
        cairo_paint(cr);
        return FALSE;
    }
    cairo_set_source_surface(cr, CairoOf(core::SurfaceOf(hwnd)), 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (HWND child : core::ChildWindows(hwnd)) {
        const POINT place = PlaceInParent(child);
        PaintWithChildren(cr, child, place.x, place.y);
    }
    return FALSE;
}

// Double clicks are recognised here, so that the second press arrives as one double-click message.
DoubleClick g_doubleClick;

core::PointerAction PressAction(GtkWidget* widget, const GdkEventButton* event)
{
    return g_doubleClick.IsSecondPress(gtk_widget_get_settings(widget), *event) ? core::PointerAction::DoublePress
                                                                                : core::PointerAction::Press;
}

POINT PointOf(double x, double y) { return {static_cast<LONG>(x), static_cast<LONG>(y)}; }

gboolean OnButton(GtkWidget* widget, GdkEventButton* event, gpointer data)
{
    if (FollowLateDrag(widget, reinterpret_cast<GdkEvent*>(event))) return TRUE;
    if (event->type == GDK_2BUTTON_PRESS || event->type == GDK_3BUTTON_PRESS) return TRUE;
    const auto action = event->type == GDK_BUTTON_PRESS ? PressAction(widget, event) : core::PointerAction::Release;
    core::DeliverPointer(HandleOf(data), action, static_cast<int>(event->button), PointOf(event->x, event->y),
                         MouseKeyState(event->state));
    return TRUE;
}

gboolean OnMotion(GtkWidget* widget, GdkEventMotion* event, gpointer data)
{
    if (FollowLateDrag(widget, reinterpret_cast<GdkEvent*>(event))) return TRUE;
    core::DeliverPointer(HandleOf(data), core::PointerAction::Move, 0, PointOf(event->x, event->y),
                         MouseKeyState(event->state));
    return TRUE;
}

// Entering a window is a move into it, even when the desktop reports no motion with it.
gboolean OnEnter(GtkWidget*, GdkEventCrossing* event, gpointer data)
{
    core::DeliverPointer(HandleOf(data), core::PointerAction::Move, 0, PointOf(event->x, event->y),
                         MouseKeyState(event->state));
    return FALSE;
}

gboolean OnLeave(GtkWidget*, GdkEventCrossing* event, gpointer data)
{
    if (event->mode == GDK_CROSSING_NORMAL) core::DeliverPointerLeft(HandleOf(data));
    return FALSE;
}

gboolean OnKey(GtkWidget* widget, GdkEventKey* event, gpointer data)
{
    // A focused child widget (a browser view) takes its keys itself, through its own pre-translation.
    if (gtk_window_get_focus(GTK_WINDOW(widget))) return FALSE;
    const core::KeyInput key = KeyInputOf(event);
    if (key.virtualKey) core::DeliverKey(HandleOf(data), key);
    return key.virtualKey != 0;
}

// The client owns its windows' geometry. A configure event the server made before it had handled all of the client's
// latest request answers that request or an older one, and is not reported back. Any later one that differs from what
// the client asked for is the desktop's doing (a drag, a resize, a maximise, or a request it changed) and reaches the
// client.
struct Geometry {
    unsigned long lastRequest = 0;  // the X request number that ended the latest request
    bool restoring = false;         // the window manager is taking the window out of its maximised state
    bool maximizing = false;        // the window manager is to maximise the window, perhaps out of full screen
};
std::unordered_map<HWND, Geometry> g_geometry;

// X has no empty windows: one without area is kept at 1 x 1, unmapped.
RECT DesktopRect(const RECT& rect)
{
    return {rect.left, rect.top, rect.left + std::max<LONG>(rect.right - rect.left, 1),
            rect.top + std::max<LONG>(rect.bottom - rect.top, 1)};
}

bool HasState(GtkWidget* window, GdkWindowState state)
{
    GdkWindow* gdkWindow = gtk_widget_get_window(window);
    return gdkWindow && (gdk_window_get_state(gdkWindow) & state);
}

bool IsMaximized(GtkWidget* window) { return HasState(window, GDK_WINDOW_STATE_MAXIMIZED); }

bool IsFullScreen(GtkWidget* window) { return HasState(window, GDK_WINDOW_STATE_FULLSCREEN); }

void RequestGeometry(HWND hwnd, const RECT& rect)
{
    GtkWindow* window = WindowOf(hwnd);
    const RECT shown = DesktopRect(rect);
    Geometry& geometry = g_geometry[hwnd];
    const bool mapped = gtk_widget_get_mapped(GTK_WIDGET(window));
    // A maximised window's place is the window manager's, which gives it no other; and xfwm4 takes a request made
    // meanwhile as the size to restore, so that the window would not come back to its size from before.
    if (mapped && (IsMaximized(GTK_WIDGET(window)) || IsFullScreen(GTK_WIDGET(window)))) return;
    const int width = shown.right - shown.left;
    const int height = shown.bottom - shown.top;
    gtk_window_move(window, shown.left, shown.top);
    gtk_window_set_default_size(window, width, height);
    gtk_window_resize(window, width, height);
    if (mapped) {
        // GTK would send the request at its next frame; sent now, a window moved along with another in the same
        // event keeps pace with it.
        gdk_window_move_resize(gtk_widget_get_window(GTK_WIDGET(window)), shown.left, shown.top, width, height);
        geometry.lastRequest = EndRequests();
    }
}

// serial is the X request number the desktop's report carried, 0 where it is not known.
void ReportGeometry(HWND hwnd, const RECT& rect, unsigned long serial)
{
    const Geometry& geometry = g_geometry[hwnd];
    // The window manager's own restored geometry is not the client's; the client's follows once it is done.
    if (geometry.restoring || (serial && serial <= geometry.lastRequest)) return;
    core::DeliverConfigure(hwnd, rect);
}

gboolean OnConfigure(GtkWidget*, GdkEventConfigure* event, gpointer data)
{
    const unsigned long serial = TakeConfigureSerial(event->window, *event);
    ReportGeometry(HandleOf(data), {event->x, event->y, event->x + event->width, event->y + event->height}, serial);
    return FALSE;
}

// A window manager that moves a frame without telling the window: where the window is now, at each step.
void OnFrameMoved(void* data)
{
    GtkWindow* window = WindowOf(HandleOf(data));
    GdkWindow* gdkWindow = window ? gtk_widget_get_window(GTK_WIDGET(window)) : nullptr;
    if (!gdkWindow) return;
    gint x = 0, y = 0;
    gdk_window_get_origin(gdkWindow, &x, &y);
    ReportGeometry(HandleOf(data), {x, y, x + gdk_window_get_width(gdkWindow), y + gdk_window_get_height(gdkWindow)},
                   0);
}

gboolean OnMap(GtkWidget* widget, GdkEvent*, gpointer data)
{
    TrackFrame(gtk_widget_get_window(widget), OnFrameMoved, data);
    return FALSE;
}

bool HasWindowManager(GtkWidget* window)
{
    return gdk_x11_screen_supports_net_wm_hint(gtk_widget_get_screen(window),
                                               gdk_atom_intern_static_string("_NET_WM_STATE"));
}

gboolean OnWindowState(GtkWidget* widget, GdkEventWindowState* event, gpointer data)
{
    // Without a window manager the show state is the client's alone: GDK's own account of a window unmapped and mapped
    // again would have it minimised for a moment, and no longer maximised.
    if (!HasWindowManager(widget)) return FALSE;
    constexpr auto kShowStates =
        GdkWindowState(GDK_WINDOW_STATE_ICONIFIED | GDK_WINDOW_STATE_MAXIMIZED | GDK_WINDOW_STATE_FULLSCREEN);
    if (!(event->changed_mask & kShowStates)) return FALSE;
    const GdkWindowState state = event->new_window_state;
    if (state & GDK_WINDOW_STATE_WITHDRAWN) return FALSE;
    const HWND hwnd = HandleOf(data);
    Geometry& geometry = g_geometry[hwnd];
    if (state & GDK_WINDOW_STATE_MAXIMIZED) geometry.maximizing = false;
    // Out of full screen on its way to the maximised state, a window is neither for a moment: the client's state is
    // maximised already.
    if (geometry.maximizing && !(state & GDK_WINDOW_STATE_ICONIFIED)) return FALSE;
    const auto placedByManager = GdkWindowState(GDK_WINDOW_STATE_MAXIMIZED | GDK_WINDOW_STATE_FULLSCREEN);
    if (!(state & placedByManager) && std::exchange(geometry.restoring, false)) {
        RequestGeometry(hwnd, RectOf(hwnd));
    }
    // Full screen is where the client put a window, maximised or not: the client's show state stays as it is.
    const bool maximized =
        (state & GDK_WINDOW_STATE_FULLSCREEN) ? core::IsMaximized(hwnd) : (state & GDK_WINDOW_STATE_MAXIMIZED) != 0;
    core::DeliverShowState(hwnd, (state & GDK_WINDOW_STATE_ICONIFIED) ? ShowState::Minimized
                                 : maximized                          ? ShowState::Maximized
                                                                      : ShowState::Normal);
    return FALSE;
}

gboolean OnFocusIn(GtkWidget*, GdkEventFocus*, gpointer data)
{
    core::DeliverActivated(HandleOf(data));
    return FALSE;
}

gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer data)
{
    core::DeliverCloseRequest(HandleOf(data));
    return TRUE;
}

// What a layered window keeps from one picture to the next; it goes with the window.
struct LayeredMemory {
    LayeredShape shape;
    PictureTiles tiles;
};

LayeredMemory& LayeredMemoryOf(GtkWidget* window)
{
    auto* memory = static_cast<LayeredMemory*>(g_object_get_data(G_OBJECT(window), "orvel-layered-memory"));
    if (!memory) {
        memory = new LayeredMemory;
        g_object_set_data_full(G_OBJECT(window), "orvel-layered-memory", memory,
                               [](gpointer data) { delete static_cast<LayeredMemory*>(data); });
    }
    return *memory;
}

// The X server keeps the window's picture, as a desktop compositor would: a change sends it only the changed pixels,
// and showing the window again sends none.
void SendLayeredPicture(GtkWidget* window, BackendWindow& record, SIZE size, const LayeredSource& source,
                        cairo_rectangle_int_t& area)
{
    if (!record.layeredPicture || (area.width >= size.cx && area.height >= size.cy)) {
        gtk_widget_realize(window);
        record.layeredPicture = std::make_unique<CairoSurface>(gdk_window_create_similar_surface(
            gtk_widget_get_window(window), CAIRO_CONTENT_COLOR_ALPHA, size.cx, size.cy));
        area = {0, 0, size.cx, size.cy};
    }
    const CairoContextPtr context(cairo_create(CairoOf(record.layeredPicture.get())));
    cairo_t* cr = context.get();
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    cairo_clip(cr);
    cairo_set_source_surface(cr, CairoOf(source.surface), -source.origin.x, -source.origin.y);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint_with_alpha(cr, source.opacity);
}

// The button held now that can drag a window: the left, or the right that the client takes as a left press; 0 for
// none.
guint DragButtonHeld()
{
    GdkDisplay* display = gdk_display_get_default();
    GdkModifierType mask = GdkModifierType(0);
    gdk_window_get_device_position(gdk_get_default_root_window(),
                                   gdk_seat_get_pointer(gdk_display_get_default_seat(display)), nullptr, nullptr,
                                   &mask);
    if (mask & GDK_BUTTON1_MASK) return 1;
    return (mask & GDK_BUTTON3_MASK) ? 3 : 0;
}

// Only a layered window has an alpha channel. Any other window on an alpha visual would have the X server, or the
// desktop's compositor, blend all of it over what lies below at every change, for pixels that are all opaque.
void UseVisualFor(GtkWidget* window, bool layered)
{
    GdkScreen* screen = gtk_widget_get_screen(window);
    GdkVisual* rgba = layered ? gdk_screen_get_rgba_visual(screen) : nullptr;
    GdkVisual* wanted = rgba ? rgba : gdk_screen_get_system_visual(screen);
    if (gtk_widget_get_visual(window) == wanted) return;
    // An X window keeps the visual it was made with: the window is made again on the next.
    const bool shown = gtk_widget_get_visible(window);
    if (gtk_widget_get_realized(window)) {
        gtk_widget_hide(window);
        gtk_widget_unrealize(window);
    }
    gtk_widget_set_visual(window, wanted);
    if (shown) gtk_widget_show(window);
}

// What the X server shows of a skinned window before its first picture, and of what a move uncovers: the loading
// picture's panel, not whatever lay beneath the window's first place. A layered window shows only its picture.
void UseLoadingPanelAsBackground(GtkWidget* window, gpointer data)
{
    if (IsLayered(HandleOf(data))) return;
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gdk_window_set_background_rgba(gtk_widget_get_window(window), &kLoadingPanel);
    G_GNUC_END_IGNORE_DEPRECATIONS
}

class GtkDriver final : public Driver {
public:
    void CreateTopLevel(HWND hwnd) override
    {
        GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        // Only windows with a caption get the desktop's title bar; the client draws every other frame itself.
        const bool captioned = (StyleOf(hwnd) & WS_CAPTION) == WS_CAPTION;
        gtk_window_set_decorated(GTK_WINDOW(window), captioned);
        // The client's captioned windows are its fixed-size dialogs.
        if (captioned) GiveDialogFrame(window);
        gtk_widget_set_app_paintable(window, TRUE);
        UseVisualFor(window, IsLayered(hwnd));
        if (!captioned) g_signal_connect_after(window, "realize", G_CALLBACK(UseLoadingPanelAsBackground), hwnd);
        GtkWidget* fixed = FreeFixedNew();
        gtk_widget_show(fixed);
        gtk_container_add(GTK_CONTAINER(window), fixed);
        gtk_widget_add_events(window, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                          GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK | GDK_KEY_PRESS_MASK |
                                          GDK_KEY_RELEASE_MASK | GDK_STRUCTURE_MASK);
        g_signal_connect(window, "draw", G_CALLBACK(OnDraw), hwnd);
        g_signal_connect(window, "button-press-event", G_CALLBACK(OnButton), hwnd);
        g_signal_connect(window, "button-release-event", G_CALLBACK(OnButton), hwnd);
        g_signal_connect(window, "motion-notify-event", G_CALLBACK(OnMotion), hwnd);
        g_signal_connect(window, "enter-notify-event", G_CALLBACK(OnEnter), hwnd);
        g_signal_connect(window, "leave-notify-event", G_CALLBACK(OnLeave), hwnd);
        g_signal_connect(window, "key-press-event", G_CALLBACK(OnKey), hwnd);
        g_signal_connect(window, "key-release-event", G_CALLBACK(OnKey), hwnd);
        g_signal_connect(window, "configure-event", G_CALLBACK(OnConfigure), hwnd);
        g_signal_connect(window, "window-state-event", G_CALLBACK(OnWindowState), hwnd);
        g_signal_connect(window, "delete-event", G_CALLBACK(OnDelete), hwnd);
        g_signal_connect(window, "focus-in-event", G_CALLBACK(OnFocusIn), hwnd);
        g_signal_connect(window, "map-event", G_CALLBACK(OnMap), hwnd);
        MarkWithDesktopEntry(window);
        RecordOf(hwnd).window = GTK_WINDOW(window);
        SetTitle(hwnd);
        // A top-level window's parent is its owner.
        if (GtkWindow* owner = WindowOf(GetParent(hwnd))) gtk_window_set_transient_for(GTK_WINDOW(window), owner);
    }

    void DestroyTopLevel(HWND hwnd) override
    {
        if (GtkWindow* window = WindowOf(hwnd)) {
            g_signal_handlers_disconnect_matched(window, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, hwnd);
            g_geometry.erase(hwnd);
            UntrackFrame(hwnd);
            gtk_widget_destroy(GTK_WIDGET(window));
            ForgetRecord(hwnd);
        }
    }

    void SetOwner(HWND hwnd, HWND owner) override { gtk_window_set_transient_for(WindowOf(hwnd), WindowOf(owner)); }

    void StackAbove(HWND hwnd, HWND below) override
    {
        GdkWindow* upper = gtk_widget_get_window(GTK_WIDGET(WindowOf(hwnd)));
        GdkWindow* lower = gtk_widget_get_window(GTK_WIDGET(WindowOf(below)));
        if (!upper || !lower || !gdk_window_is_visible(upper) || !gdk_window_is_visible(lower)) return;
        if (!StackedAbove(upper, lower)) RestackAbove(upper, lower);
    }

    void MoveTopLevel(HWND hwnd, const RECT& rect) override { RequestGeometry(hwnd, rect); }

    void ShowTopLevel(HWND hwnd, ShowState state) override
    {
        GtkWindow* window = WindowOf(hwnd);
        GtkWidget* widget = GTK_WIDGET(window);
        const bool wasMapped = gtk_widget_get_mapped(widget);
        // Without a window manager nobody keeps an iconified window: minimised, it leaves the screen, and the next
        // request to show it brings it back as it was, since nothing else ever could.
        const bool iconifiable = state != ShowState::Minimized || HasWindowManager(widget);
        if (state == ShowState::Hidden || (!iconifiable && wasMapped)) {
            gtk_widget_hide(widget);
            return;
        }
        if (!iconifiable) {
            state = core::IsMaximized(hwnd) ? ShowState::Maximized : ShowState::Normal;
            core::DeliverShowState(hwnd, state);
        }
        gtk_widget_show(widget);
        if (state == ShowState::Minimized) {
            gtk_window_iconify(window);
            return;
        }
        gtk_window_deiconify(window);
        // A window manager keeps its panels above every window that is not full screen. Full screen goes first, and
        // the maximised state is asked for after it, as a window manager may drop it while the window is full screen.
        const bool fullScreen = state == ShowState::FullScreen;
        const bool wasFullScreen = IsFullScreen(widget);
        if (!fullScreen && wasFullScreen) gtk_window_unfullscreen(window);
        if (state == ShowState::Maximized || (fullScreen && core::IsMaximized(hwnd))) {
            if (!IsMaximized(widget)) g_geometry[hwnd].maximizing = HasWindowManager(widget);
            gtk_window_maximize(window);
        } else if (IsMaximized(widget) || wasFullScreen) {
            // The window manager restores a geometry of its own first; the client's is asked for after it.
            g_geometry[hwnd].restoring = HasWindowManager(widget);
            gtk_window_unmaximize(window);
        }
        if (fullScreen) gtk_window_fullscreen(window);
        // Mapping may have let the desktop choose a place: put the window where the client wants it.
        if (!wasMapped) RequestGeometry(hwnd, RectOf(hwnd));
    }

    void SetMinimumSize(HWND hwnd, SIZE minimum) override
    {
        GtkWindow* window = WindowOf(hwnd);
        if (gtk_window_get_decorated(window)) return KeepFixedSize(window, SizeOf(hwnd));
        GdkGeometry geometry{};
        geometry.min_width = minimum.cx;
        geometry.min_height = minimum.cy;
        const bool limited = minimum.cx > 0 || minimum.cy > 0;
        gtk_window_set_geometry_hints(window, nullptr, &geometry, limited ? GDK_HINT_MIN_SIZE : GdkWindowHints(0));
    }

    // A captioned dialog has a fixed frame: the desktop offers no resizing for it.
    static void KeepFixedSize(GtkWindow* window, SIZE size)
    {
        GdkGeometry hints{};
        hints.min_width = hints.max_width = size.cx;
        hints.min_height = hints.max_height = size.cy;
        gtk_window_set_geometry_hints(window, nullptr, &hints, GdkWindowHints(GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE));
    }

    void SetIcon(HWND hwnd, HICON icon) override { gtk_window_set_icon(WindowOf(hwnd), icon ? icon->pixbuf : nullptr); }

    void SetTitle(HWND hwnd) override
    {
        GtkWindow* window = WindowOf(hwnd);
        if (!window) return;
        const WString text = WindowText(hwnd);
        gtk_window_set_title(window, text.empty() ? kProductName : ToUtf8(text.c_str()).c_str());
    }

    void SetModal(HWND hwnd, bool modal) override
    {
        GtkWindow* window = WindowOf(hwnd);
        gtk_window_set_modal(window, modal);
        gtk_window_set_type_hint(window, modal ? GDK_WINDOW_TYPE_HINT_DIALOG : GDK_WINDOW_TYPE_HINT_NORMAL);
    }

    void SetTaskbarButton(HWND hwnd, bool shown) override { gtk_window_set_skip_taskbar_hint(WindowOf(hwnd), !shown); }

    void SetLayered(HWND hwnd, bool layered) override { UseVisualFor(GTK_WIDGET(WindowOf(hwnd)), layered); }

    void Redraw(HWND hwnd) override
    {
        if (GtkWindow* window = WindowOf(hwnd)) gtk_widget_queue_draw(GTK_WIDGET(window));
    }

    // A top-level window paints into a surface the X server keeps, so that showing it sends no pixels; a child's
    // small surface stays in the client.
    std::unique_ptr<Surface> CreateWindowSurface(HWND hwnd, int width, int height) override
    {
        GtkWidget* window = GTK_WIDGET(WindowOf(hwnd));
        if (!window || (StyleOf(hwnd) & WS_CHILD)) return NewImageSurface(width, height);
        gtk_widget_realize(window);
        return std::make_unique<CairoSurface>(
            gdk_window_create_similar_surface(gtk_widget_get_window(window), CAIRO_CONTENT_COLOR_ALPHA, width, height));
    }

    std::unique_ptr<Surface> CreateBitmap(int width, int height) override { return NewImageSurface(width, height); }

    void ShowLayeredPicture(HWND hwnd, const LayeredSource& source, const RECT& changed) override
    {
        GtkWidget* window = GTK_WIDGET(WindowOf(hwnd));
        BackendWindow& record = RecordOf(hwnd);
        const SIZE size = SizeOf(hwnd);
        LayeredMemory& memory = LayeredMemoryOf(window);
        cairo_rectangle_int_t area = memory.tiles.Changed(
            source, {changed.left, changed.top, changed.right - changed.left, changed.bottom - changed.top}, size.cx,
            size.cy);
        if (area.width <= 0 || area.height <= 0) return;
        SendLayeredPicture(window, record, size, source, area);
        LayeredShape& shape = memory.shape;
        if (shape.Update(source, area)) {
            cairo_region_t* region = shape.Region();
            gtk_widget_input_shape_combine_region(window, region);
            // Without a compositor, transparent pixels would show black: cut them out of the window instead.
            gtk_widget_shape_combine_region(window,
                                            gdk_screen_is_composited(gtk_widget_get_screen(window)) ? nullptr : region);
        }
        if (!PaintNow(window, CairoOf(record.layeredPicture.get()), area)) {
            gtk_widget_queue_draw_area(window, area.x, area.y, area.width, area.height);
        }
    }

    void BeginMoveDrag(HWND hwnd, POINT screenPoint) override
    {
        GtkWindow* window = WindowOf(hwnd);
        if (!gtk_widget_get_visible(GTK_WIDGET(window))) return;
        // A press handled after its button came up is not handed to the desktop, whose move would wait for the
        // next release and swallow the next click (the second half of a double click): the window follows the
        // motion queued before that release itself.
        const guint button = DragButtonHeld();
        if (button) {
            gtk_window_begin_move_drag(window, button, screenPoint.x, screenPoint.y, gtk_get_current_event_time());
        } else {
            BeginLateDrag(GTK_WIDGET(window), screenPoint.x, screenPoint.y);
        }
    }

    void PlaceChildWidget(HWND child) override { ::PlaceChildWidget(child); }
    void DetachChildWidget(HWND child) override { ::DetachChildWidget(child); }
    void FocusChildWidget(HWND hwnd) override { ::FocusChildWidget(hwnd); }

    void SetCursor(HWND hwnd, const char* name) override
    {
        GtkWindow* window = WindowOf(hwnd);
        GdkWindow* gdkWindow = window ? gtk_widget_get_window(GTK_WIDGET(window)) : nullptr;
        if (!gdkWindow) return;
        const GObjectPtr<GdkCursor> cursor(gdk_cursor_new_from_name(gdk_window_get_display(gdkWindow), name));
        gdk_window_set_cursor(gdkWindow, cursor.get());
    }

    void Activate(HWND hwnd) override
    {
        GtkWindow* window = WindowOf(hwnd);
        if (window && gtk_widget_get_visible(GTK_WIDGET(window))) gtk_window_present(window);
    }

    std::vector<DisplayMonitor> Monitors() override { return DesktopMonitors(); }

    POINT PointerPosition() override
    {
        GdkDisplay* display = gdk_display_get_default();
        GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
        gint x = 0, y = 0;
        if (seat) gdk_device_get_position(gdk_seat_get_pointer(seat), nullptr, &x, &y);
        return {x, y};
    }

    // Under Wayland an X grab sees keys only while a window of ours has the focus: the desktop's portal binds them
    // there, or nothing does.
    HotKeyGrab GrabHotKey(UINT modifiers, UINT virtualKey) override
    {
        if (IsWaylandSession()) return BindPortalShortcut(modifiers, virtualKey);
        return GrabRootKey(modifiers, virtualKey) ? HotKeyGrab::Held : HotKeyGrab::HeldElsewhere;
    }

    void UngrabHotKey(UINT modifiers, UINT virtualKey) override
    {
        if (IsWaylandSession()) return ReleasePortalShortcut(modifiers, virtualKey);
        UngrabRootKey(modifiers, virtualKey);
    }

    void FillRect(Surface& target, const RECT& rect, COLORREF colour) override { PaintRect(target, rect, colour); }
    void FrameRect(Surface& target, const RECT& rect, COLORREF colour) override { PaintFrame(target, rect, colour); }
    std::unique_ptr<FontFace> CreateFont(const LOGFONTW& description) override { return NewFont(description); }
    SIZE DrawText(Surface& target, const TextRun& run) override { return PaintText(target, run); }
    SIZE MeasureText(Surface& target, WStringView text, const FontFace* font) override
    {
        return TextSize(target, text, font);
    }
    void DrawIcon(Surface& target, POINT at, int size, HICON icon) override { PaintIcon(target, at, size, icon); }

    bool RunLoopOnce(bool mayWait) override { return RunMainLoopOnce(mayWait); }
    void WakeLoop() override { WakeMainLoop(); }
    unsigned StartTimer(unsigned milliseconds, void (*elapsed)()) override
    {
        return StartMainLoopTimer(milliseconds, elapsed);
    }
    void StopTimer(unsigned timer) override { StopMainLoopTimer(timer); }

    bool CreateBrowserView(HWND hwnd) override { return CreateWebView(hwnd); }
    void NavigateBrowserView(HWND hwnd, const WString& url) override { NavigateWebView(hwnd, url); }
    void ReloadBrowserView(HWND hwnd) override { ReloadWebView(hwnd); }
    void DeliverHeldInput(HWND hwnd, UINT message) override { DeliverHeldWebViewInput(hwnd, message); }

    UINT ShowPopupMenu(const std::vector<MenuEntry>& entries, POINT at) override { return RunPopupMenu(entries, at); }

    int MessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) override
    {
        return RunMessageBox(owner, text, caption, type);
    }

    WString ExecutablePath() override { return ::ExecutablePath(); }
};

}  // namespace

void InstallGtkDriver(int* argc, char*** argv)
{
    SetProgramIdentity();
    // The platform speaks X11 itself (key grabs, stacking, the tray): under Wayland it needs XWayland.
    gdk_set_allowed_backends("x11");
    if (!gtk_init_check(argc, argv)) {
        std::fputs(
            "orvel-client needs an X11 display: set DISPLAY, or under Wayland run it with XWayland "
            "(DISPLAY=:0 orvel-client).\n",
            stderr);
        std::exit(1);
    }
    GiveStartupNotificationIdToDisplay();
    SetWindowIdentity();
    static GtkDriver driver;
    core::InstallDriver(&driver);
    AttachCoreQueue();
    WatchStackingOrder(core::DeliverStackingChanged);
    WatchConfigureSerials();
    WatchDesktopEvents();
}
