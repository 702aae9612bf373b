#!/usr/bin/python3
"""The real executable's tray icon on a desktop whose panel speaks StatusNotifierItem, on a private session bus: the
item registers with the panel's watcher, shows the application icon and the client's name, a click on it hides and
shows the game window, and the XEmbed icon takes over while no watcher runs."""
import os
import sys
import unittest

from gi.repository import GdkPixbuf

from desktop import is_visible, log_in, tray_icon, wait_for
from status_notifier_panel import ClientOnPrivateBus

ICON = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "res", "icons", "128.png")


def argb(path):
    """The picture's pixels as ARGB32 in network byte order, as the protocol carries them."""
    picture = GdkPixbuf.Pixbuf.new_from_file(path).add_alpha(False, 0, 0, 0)
    width, height, stride = picture.get_width(), picture.get_height(), picture.get_rowstride()
    pixels = picture.get_pixels()
    rows = (pixels[y * stride:y * stride + width * 4] for y in range(height))
    return width, height, b"".join(bytes(row[i + 3:i + 4] + row[i:i + 3]) for row in rows
                                   for i in range(0, width * 4, 4))


class StatusNotifierEndToEnd(ClientOnPrivateBus):
    def test_item_on_a_panel_and_xembed_without_one(self):
        self.panel.start()
        self.start_client()
        item = self.the_item()
        self.assertIsNone(tray_icon(), "an XEmbed icon beside the registered item")

        # The application icon and the client's name, as the tray tip gives it.
        width, height, pixels = argb(ICON)
        self.assertEqual(self.panel.item_property(item, "IconPixmap"), [(width, height, list(pixels))])
        self.assertEqual(self.panel.item_property(item, "ToolTip")[2], "orvel-client")
        self.assertEqual(self.panel.item_property(item, "Title"), "orvel-client")
        self.assertEqual(self.panel.item_property(item, "Status"), "Active")

        # A click toggles the game window; clicks far apart are single clicks, two close together one double click.
        game = log_in("bob")
        for x, shown in ((100, False), (200, True)):
            self.panel.activate(item, x, 10)
            wait_for(lambda: is_visible(game) == shown, what=f"the click at {x} to toggle the game window")
        self.panel.activate(item, 300, 10)
        self.panel.activate(item, 300, 10)
        wait_for(lambda: not is_visible(game), what="the double click to hide the game window")
        self.panel.activate(item, 400, 10)
        wait_for(lambda: is_visible(game), what="the next click to show it again")

        # The panel quits: the icon moves to the XEmbed tray. It starts again: the item registers anew and the
        # XEmbed icon goes.
        self.panel.stop()
        wait_for(tray_icon, what="the XEmbed icon once the watcher has gone")
        self.panel.start()
        self.the_item()
        wait_for(lambda: tray_icon() is None, what="the XEmbed icon to go once the item is registered again")

    def test_session_bus_without_watcher(self):
        self.start_client()
        wait_for(tray_icon, what="the XEmbed icon")
        self.assertEqual(self.panel.registered(), [])


if __name__ == "__main__":
    ClientOnPrivateBus.client_path = sys.argv.pop(1)
    unittest.main()
