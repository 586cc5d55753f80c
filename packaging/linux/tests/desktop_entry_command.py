#!/usr/bin/python3
"""Prints the command that the desktop entry ENTRY runs, read as the desktop
reads it: GLib loads the entry, and its Exec line is split into words as GLib
splits it to start the program. Status 1, with a sentence, when GLib refuses
the entry or the line is not one word.
Usage: desktop_entry_command.py ENTRY (run by Debian's python3, which has GLib's
bindings)"""
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

entry = sys.argv[1]
try:
    info = Gio.DesktopAppInfo.new_from_filename(entry)
except TypeError:  # the bindings' word for a constructor that gave nothing
    info = None
if info is None:
    sys.exit(f"GLib refuses the menu entry {entry}")
words = GLib.shell_parse_argv(info.get_commandline())[1]
if len(words) != 1:
    sys.exit(f"the menu entry {entry} runs {words}, not one command")
print(words[0])
