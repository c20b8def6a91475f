# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader finds of the window, through AT-SPI as Orca reads it: the tree's roles
# and names, the canvas's description before and after the readouts' boxes are ticked, and the
# events that tell a listener of the changes. Run it inside a session bus of its own with the
# program's path; it prints what it read and ends with status 1 on the first thing that is
# wrong.
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

CAPTION = "円周角の定理　　 by Morvane"
CANVAS = "円と点Ａ、Ｂ、Ｐの図"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump(seconds):
    """Lets the events that arrive meanwhile reach their listeners."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def find_application(pid):
    desktop = Atspi.get_desktop(0)
    for _ in range(100):
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    fail("the program never appeared to AT-SPI")


def walk(node, depth, lines, found):
    role = node.get_role_name()
    name = node.get_name()
    shown = node.get_state_set().contains(Atspi.StateType.SHOWING)
    lines.append("  " * depth + f"[{role}] {name!r}" + ("" if shown else " (hidden)"))
    found.append((role, name, node))
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, depth + 1, lines, found)


def named(found, role, name):
    for r, n, node in found:
        if r == role and n == name:
            return node
    fail(f"no {role} named {name!r}")


def toggle(node):
    """Ticks or unticks a box through its toggle action, as a screen reader's user can."""
    ticked = node.get_state_set().contains(Atspi.StateType.CHECKED)
    count = Atspi.Action.get_n_actions(node)
    with warnings.catch_warnings():  # the action's name has no replacement that Qt serves
        warnings.simplefilter("ignore", DeprecationWarning)
        names = [Atspi.Action.get_action_name(node, i) for i in range(count)]
    if "Toggle" not in names:
        fail(f"{node.get_name()!r} offers no toggle: {names}")
    Atspi.Action.do_action(node, names.index("Toggle"))
    pump(0.5)
    if node.get_state_set().contains(Atspi.StateType.CHECKED) == ticked:
        fail(f"{node.get_name()!r} did not change with its toggle")


def main():
    program = subprocess.Popen([sys.argv[1]])
    try:
        app = find_application(program.pid)
        pump(1.0)
        lines, found = [], []
        walk(app, 0, lines, found)
        print("The tree as a screen reader sees it:")
        print("\n".join(lines))

        frames = [n for r, n, _ in found if r == "frame"]
        if frames != [CAPTION]:
            fail(f"the window is not one frame named by its caption: {frames}")
        if any(r == "filler" for r, _, _ in found):
            fail("a filler is still in the tree")
        if any(n == "°" for _, n, _ in found):
            fail("a lone degree sign is an object of its own")

        canvas = named(found, "canvas", CANVAS)

        heard = []

        def listen(event):
            heard.append((event.type.split(":")[-1], event.source.get_name()))

        listener = Atspi.EventListener.new(listen)
        listener.register("object:property-change:accessible-description")
        listener.register("object:property-change:accessible-name")

        # Hidden, the readouts are the window's only hidden labels, and tell no value.
        readouts = [node for r, _, node in found if r == "label"
                    and not node.get_state_set().contains(Atspi.StateType.SHOWING)]
        hidden = sorted(node.get_name() for node in readouts)
        print(f"Readouts by name while hidden: {hidden}")
        if hidden != sorted(["中心角", "円周角"]):
            fail("the hidden readouts are not named by their kinds alone")

        before = canvas.get_description()
        descriptions = [before]
        print(f"Description at start: {before!r}")
        if "中心角" in before or "円周角" in before:
            fail("the description tells a readout that is hidden")

        for box in ("∠ＡＯＢ", "中心角", "点Ｐ", "∠ＡＰＢ", "円周角"):
            toggle(named(found, "check box", box))
            descriptions.append(canvas.get_description())
        after = canvas.get_description()
        print(f"Description with both readouts ticked: {after!r}")
        for told in ("点Ｐ 110°", "中心角 100°", "円周角 50°"):
            if told not in after:
                fail(f"the description does not tell {told!r}")

        shown = sorted(node.get_name() for node in readouts)
        print(f"Readouts by name once shown: {shown}")
        if shown != ["100°", "50°"]:
            fail("the readouts are not named with their degree signs")

        # The canvas takes the focus as a screen reader's user gives it, in the window that has
        # the keyboard (no window manager gives it here); then B one degree on.
        subprocess.run(["xdotool", "search", "--name", "円周角の定理", "windowfocus", "--sync"],
                       check=True)
        Atspi.Component.grab_focus(canvas)
        pump(0.5)
        descriptions.append(canvas.get_description())
        for key in ("b", "Right"):
            subprocess.run(["xdotool", "key", key], check=True)
            pump(0.5)
            descriptions.append(canvas.get_description())
        stepped = canvas.get_description()
        print(f"Description after b and Right on the canvas: {stepped!r}")
        for told in ("点Ｂ 321°", "中心角 101°", "円周角 50.5°", "矢印キー: 点Ｂ"):
            if told not in stepped:
                fail(f"the description after the key step does not tell {told!r}")

        # Unticking 点Ｐ unticks ∠ＡＰＢ and 円周角 on its way: one change, told once.
        toggle(named(found, "check box", "点Ｐ"))
        descriptions.append(canvas.get_description())
        print(f"Description after unticking 点Ｐ: {descriptions[-1]!r}")
        if "点Ｐ" in descriptions[-1] or "円周角" in descriptions[-1]:
            fail("the description still tells P or the inscribed angle")

        # The last events may still be on their way.
        pump(1.0)
        print("Events heard:")
        for kind, source in heard:
            print(f"  {kind} of {source!r}")
        # One event for each change a user made, none for the steps of a handler on its way.
        changes = sum(1 for a, b in zip(descriptions, descriptions[1:]) if a != b)
        told = sum(1 for kind, source in heard
                   if kind == "accessible-description" and source == CANVAS)
        if told != changes:
            fail(f"the canvas announced {told} descriptions for {changes} changes")
        # Shown with their values, stepped on, the inscribed one hidden again by the cascade.
        names = [source for kind, source in heard if kind == "accessible-name"]
        if names != ["100°", "50°", "101°", "50.5°", "円周角"]:
            fail(f"the readouts did not announce each new name once: {names}")
        listener.deregister("object:property-change:accessible-description")
        listener.deregister("object:property-change:accessible-name")
    finally:
        program.terminate()
        program.wait(10)


main()
