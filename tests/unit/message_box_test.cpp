#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <vector>

#include "platform/windows.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/message_box_answer.h"
#include "tests/support/x_clients.h"

namespace {

struct KeysAndAnswer {
    std::vector<KeySym> keys;
    int answer;
};

struct TypedIntoBox {
    const KeysAndAnswer* keys;
    Keyboard keyboard;
    gint64 typedAt = 0;
};

// Once the box is up and has the keyboard, the keys are pressed through the X server, as the player presses them.
// A box the keys left open is answered, after a while, with the other button, so that the test ends and fails.
gboolean TypeWhenFocused(gpointer data)
{
    GtkDialog* dialog = OpenMessageBox();
    if (!dialog || !gtk_widget_get_mapped(GTK_WIDGET(dialog))) return G_SOURCE_CONTINUE;
    GtkWindow* box = GTK_WINDOW(dialog);
    auto* typed = static_cast<TypedIntoBox*>(data);
    if (typed->typedAt) {
        if (g_get_monotonic_time() - typed->typedAt < 3 * G_TIME_SPAN_SECOND) return G_SOURCE_CONTINUE;
        gtk_dialog_response(dialog, typed->keys->answer == IDYES ? IDNO : IDYES);
        return G_SOURCE_REMOVE;
    }
    if (!gtk_window_is_active(box)) {
        gdk_window_focus(gtk_widget_get_window(GTK_WIDGET(box)), GDK_CURRENT_TIME);
        return G_SOURCE_CONTINUE;
    }
    typed->keyboard.Press(typed->keys->keys);
    typed->typedAt = g_get_monotonic_time();
    return G_SOURCE_CONTINUE;
}

// Y and N answer a question, alone, with Alt or as capitals.
TEST(MessageBoxKeys, YAndNAnswerAQuestionAsTheButtonsPromise)
{
    const std::vector<KeysAndAnswer> cases{
        {{XK_y}, IDYES},
        {{XK_n}, IDNO},
        {{XK_Alt_L, XK_y}, IDYES},
        {{XK_Alt_L, XK_n}, IDNO},
        {{XK_Shift_L, XK_n}, IDNO},
    };
    for (const KeysAndAnswer& c : cases) {
        TypedIntoBox typed{&c, {}};
        GSource* source = g_timeout_source_new(20);
        g_source_set_callback(source, TypeWhenFocused, &typed, nullptr);
        g_source_attach(source, nullptr);
        EXPECT_EQ(MessageBoxW(nullptr, TEXT("继续吗？"), TEXT("提示"), MB_YESNO), c.answer)
            << XKeysymToString(c.keys.back());
        g_source_destroy(source);
        g_source_unref(source);
        PumpIdle();
    }
}

}  // namespace
