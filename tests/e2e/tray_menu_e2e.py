#!/usr/bin/python3
"""The real executable's tray menu, opened as a player opens it: a right click on the XEmbed icon, and the menu
request of a StatusNotifierItem host of the test's own. The menu toggles the game window, mutes and unmutes (the
choice kept for the next start), asks before it exits, and closes at a click elsewhere."""
import os
import subprocess
import sys
import unittest

from desktop import answer_box, click, is_visible, log_in, run, tray_icon, visible_windows, wait_for
from status_notifier_panel import ClientOnPrivateBus

SHOTS = os.environ.get("ORVEL_SCREENSHOTS")
# The game window's hide icon on the strip, maximised on the test display.
HIDE = (1810, 13)


def popup_menu():
    """The client's open pop-up menu, or None: the window of the client's that says it is one."""
    for window in visible_windows(classname="orvel-client"):
        kind = subprocess.run(["xprop", "-id", window, "_NET_WM_WINDOW_TYPE"], capture_output=True, text=True).stdout
        if "_NET_WM_WINDOW_TYPE_POPUP_MENU" in kind:
            return window
    return None


def stored_mute(home):
    """The mute choice in the client's registry file: True, False, or None while none is stored."""
    try:
        with open(f"{home}/config/orvel-client/registry.reg", encoding="utf-8") as registry:
            text = registry.read()
    except FileNotFoundError:
        return None
    if '"muted"=dword:00000001' in text:
        return True
    return False if '"muted"=dword:00000000' in text else None


class TrayMenuEndToEnd(ClientOnPrivateBus):
    """With no watcher on the test's bus, the client's icon is the XEmbed one."""

    def choose(self, open_menu, keys, shot=None):
        """Opens the menu and picks an item by the keyboard, as a player may: Down goes to the first item that is
        not greyed, Up to the last."""
        open_menu()
        menu = wait_for(popup_menu, what="the tray menu")
        if shot and SHOTS:
            run("import", "-window", "root", os.path.join(SHOTS, shot))
        run("xdotool", "key", "--delay", "50", *keys, "Return")
        wait_for(lambda: popup_menu() is None, what="the menu to close")
        return menu

    def test_menu_on_the_xembed_icon(self):
        self.start_client()
        home = self.client.home
        icon = wait_for(tray_icon, what="the XEmbed icon")
        right_click = lambda: click(*icon, button=3)

        # A click elsewhere closes the menu and does nothing.
        right_click()
        wait_for(popup_menu, what="the tray menu")
        click(900, 1000)
        wait_for(lambda: popup_menu() is None, what="a click elsewhere to close the menu")

        # Before the login the first item that takes a choice is the mute.
        self.choose(right_click, ["Down"], shot="tray-menu-launcher.png")
        wait_for(lambda: stored_mute(home) is True, what="the mute to be stored")

        # The maximised game window covers the tray on a desktop without panels: the player hides it by its
        # strip's icon first, and the menu shows it again.
        game = log_in("bob")
        click(*HIDE)
        wait_for(lambda: not is_visible(game), what="the hide icon to hide the game window")
        self.choose(right_click, ["Down"], shot="tray-menu-hidden-game.png")
        wait_for(lambda: is_visible(game), what="the menu to show the game window")
        # Exit asks the game window's question; No keeps the game.
        click(*HIDE)
        wait_for(lambda: not is_visible(game), what="the hide icon to hide the game window")
        self.choose(right_click, ["Up"])
        answer_box("提示", "Escape")
        self.assertIsNone(self.client.process.poll())

        # The next start is muted from the store: the item now unmutes.
        self.client.stop(keep_home=True)
        self.start_client(home=home)
        icon = wait_for(tray_icon, what="the XEmbed icon after the restart")
        self.choose(lambda: click(*icon, button=3), ["Down"], shot="tray-menu-muted.png")
        wait_for(lambda: stored_mute(home) is False, what="the unmute to be stored")

    def test_menu_through_a_status_notifier_host(self):
        self.panel.start()
        self.start_client()
        home = self.client.home
        item = self.the_item()
        self.assertIsNone(tray_icon(), "an XEmbed icon beside the registered item")
        run("xdotool", "mousemove", "1800", "20")
        host_menu = lambda: self.panel.context_menu(item, 1800, 20)

        self.choose(host_menu, ["Down"], shot="tray-menu-host.png")
        wait_for(lambda: stored_mute(home) is True, what="the mute to be stored")
        game = log_in("bob")
        run("xdotool", "mousemove", "1800", "20")
        self.choose(host_menu, ["Down"], shot="tray-menu-host-game.png")
        wait_for(lambda: not is_visible(game), what="the menu to hide the game window")
        self.choose(host_menu, ["Down"], shot="tray-menu-host-hidden.png")
        wait_for(lambda: is_visible(game), what="the menu to show the game window")
        # Exit answered Yes ends the program.
        self.choose(host_menu, ["Up"], shot="tray-menu-host-exit.png")
        answer_box("提示", "Return")
        wait_for(lambda: self.client.process.poll() is not None, what="the client to exit")
        self.assertEqual(self.client.process.returncode, 0)


if __name__ == "__main__":
    ClientOnPrivateBus.client_path = sys.argv.pop(1)
    unittest.main()
