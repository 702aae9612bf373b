#!/usr/bin/python3
"""Another program's window that a file can be dragged from, as from a file manager: it offers the file's address
over the desktop's drag and drop, prints "ready" once shown and, when the drag is over, "dropped" where a window took
the file or "refused" where none did. Usage: file_drag_source.py FILE X Y. Needs Debian's python3-gi."""
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, GLib, Gtk  # noqa: E402

path, x, y = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
uri = path if "://" in path else GLib.filename_to_uri(path, None)

window = Gtk.Window(title="file drag source")
window.set_decorated(False)
window.move(x, y)
window.set_default_size(120, 80)
area = Gtk.EventBox()
area.add(Gtk.Label(label="file"))
window.add(area)
area.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, [Gtk.TargetEntry.new("text/uri-list", 0, 0)],
                     Gdk.DragAction.COPY)


def on_data_get(_widget, _context, data, _info, _time):
    data.set_uris([uri])


refused = []


def on_failed(*_):
    refused.append(True)
    return False


def on_end(*_):
    print("refused" if refused else "dropped", flush=True)
    Gtk.main_quit()


area.connect("drag-data-get", on_data_get)
area.connect("drag-failed", on_failed)
area.connect("drag-end", on_end)
window.connect("map-event", lambda *_: print("ready", flush=True))
window.show_all()
Gtk.main()
