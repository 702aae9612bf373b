#!/usr/bin/env python3
"""Installing by running once, starting the installed copy from its desktop entry, and uninstalling it from the
menu's uninstall entry, with the real executable on the test display."""
import configparser
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest

from desktop import (ClientProcess, answer_box, capture, client_window, log_in, visible_windows, wait_for,
                     window_property)

CLIENT = None


def entry_command(path):
    """The command a desktop starts for an entry: its Exec value, unescaped and split as the desktop does."""
    parser = configparser.RawConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    value = parser["Desktop Entry"]["Exec"]
    return shlex.split(value.replace("\\\\", "\\").replace("%%", "%"))


class InstallEndToEnd(unittest.TestCase):
    def setUp(self):
        # The player's download: a copy of the client alone in a folder of its own, under a long name.
        self.downloads = tempfile.mkdtemp(prefix="orvel-download-")
        self.downloaded = os.path.join(self.downloads, "orvel-client_v2.0.0.0_20241218_official_download")
        shutil.copy2(CLIENT, self.downloaded)
        self.home = tempfile.mkdtemp(prefix="orvel-e2e-")
        self.client = None

    def tearDown(self):
        if self.client:
            self.client.stop()
        shutil.rmtree(self.home, ignore_errors=True)
        shutil.rmtree(self.downloads, ignore_errors=True)

    def start(self, command):
        self.client = ClientProcess(command[0], *command[1:], home=self.home)

    def test_install_play_and_uninstall(self):
        installed = f"{self.home}/data/OrvelGame/orvel-client"
        desktop_entry = f"{self.home}/Desktop/orvel-client.desktop"
        menu = f"{self.home}/data/applications/orvel-client"
        registry = f"{self.home}/config/orvel-client/registry.reg"

        # The first start installs the client: a copy, a desktop entry, a menu folder with two entries, the marker.
        self.start([self.downloaded])
        client_window(1306, 839)
        wait_for(lambda: os.path.exists(registry) and "Installed" in open(registry).read(), what="the marker")
        for path in (installed, desktop_entry, f"{menu}/orvel-client.desktop", f"{menu}/卸载orvel-client.desktop"):
            self.assertTrue(os.path.exists(path), path)
        self.assertTrue(os.access(installed, os.X_OK))
        self.assertTrue(os.access(desktop_entry, os.X_OK))
        for path in (desktop_entry, f"{menu}/orvel-client.desktop", f"{menu}/卸载orvel-client.desktop"):
            subprocess.run(["desktop-file-validate", path], check=True)
        self.client.stop(keep_home=True)

        # The installed copy, started as its desktop entry says, shows the login page with window.external and
        # plays; it copies nothing over itself.
        command = entry_command(desktop_entry)
        self.assertEqual(command, [installed])
        download = open(self.downloaded, "rb").read()
        os.remove(self.downloaded)
        self.start(command)
        game = log_in("bob")
        # Taskbars that match windows by desktop file find the menu entry that started it.
        for hint in ("_GTK_APPLICATION_ID", "_KDE_NET_WM_DESKTOP_FILE"):
            self.assertIn('= "orvel-client-orvel-client"', window_property(game, hint))
        # The game page names the client in its bottom-right corner only when it can read window.external.
        wait_for(lambda: max(capture(1790, 1016, 130, 24)) > 80, timeout=20, what="the page's client line")
        self.client.stop(keep_home=True)
        # The site remembered the account in a cookie.
        web_data = [f"{self.home}/data/orvel-client", f"{self.home}/cache/orvel-client"]
        self.assertIn(b"bob", open(f"{web_data[0]}/web/cookies.sqlite", "rb").read())

        # The uninstall entry removes the entries, the settings key, what the browser kept and the installed copy, all
        # before its notice, titled with the client's name, tells so; the folder stays.
        command = entry_command(f"{menu}/卸载orvel-client.desktop")
        self.assertEqual(command, [installed, "/uninst"])
        self.start(command)
        wait_for(lambda: visible_windows(name="^orvel-client$"), what="the notice")
        for path in (installed, desktop_entry, menu, *web_data):
            self.assertFalse(os.path.exists(path), path)
        answer_box("^orvel-client$", "Return")
        self.assertEqual(self.client.process.wait(timeout=10), 0)
        self.assertNotIn("OrvelMicroClient", open(registry).read())
        self.assertTrue(os.path.isdir(f"{self.home}/data/OrvelGame"))

        # Installed again from the download, then uninstalled from it with the switch in capitals: the installed copy
        # goes, the download stays.
        with open(self.downloaded, "wb") as f:
            f.write(download)
        os.chmod(self.downloaded, 0o755)
        self.start([self.downloaded])
        wait_for(lambda: os.path.exists(desktop_entry), what="the desktop entry")
        self.client.stop(keep_home=True)
        self.start([self.downloaded, "/UNINST"])
        answer_box("^orvel-client_v2", "Return")
        self.assertEqual(self.client.process.wait(timeout=10), 0)
        self.assertFalse(os.path.exists(installed))
        self.assertFalse(os.path.exists(desktop_entry))
        self.assertTrue(os.path.isfile(self.downloaded))


if __name__ == "__main__":
    CLIENT = sys.argv.pop(1)
    unittest.main()
