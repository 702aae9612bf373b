#include "platform/linux/keys.h"

#include <gdk/gdk.h>

WPARAM VirtualKeyOf(guint keyval)
{
    const guint key = gdk_keyval_to_upper(keyval);
    if ((key >= GDK_KEY_A && key <= GDK_KEY_Z) || (key >= GDK_KEY_0 && key <= GDK_KEY_9)) return key;
    if (key >= GDK_KEY_F1 && key <= GDK_KEY_F12) return 0x70 + (key - GDK_KEY_F1);
    switch (key) {
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter: return VK_RETURN;
    case GDK_KEY_Escape: return VK_ESCAPE;
    case GDK_KEY_space: return VK_SPACE;
    default: return 0;
    }
}
