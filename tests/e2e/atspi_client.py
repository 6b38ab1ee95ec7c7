# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT
"""A small screen reader's view of the demo through AT-SPI: it finds the component "Step" by
its role and name, presses its start action, and must hear the loop start (the panel checked),
the count (the counter's name) at most about once a second while the loop clicks twice a second,
and, once it presses again after two seconds, the loop stop (the panel unchecked). Prints what it
heard; exits 1 when something is missing.

With --story it lets the loop run until the story ends it, seven clicks on, hears the last count
with the stop, and then presses the demo's Exit button."""

import sys
import time

import pyatspi
from gi.repository import GLib

COMPONENT = "Step"
TIMEOUT_S = 15
LOOPING_MS = 2200


def find(node, test):
    if test(node):
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        found = find(child, test)
        if found is not None:
            return found
    return None


def find_component():
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + TIMEOUT_S
    while time.monotonic() < deadline:
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is None or app.name != "cyclomat-demo":
                continue
            found = find(
                app,
                lambda n: n.getRole() == pyatspi.ROLE_PANEL and n.name == COMPONENT,
            )
            if found is not None:
                return found
        time.sleep(0.2)
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return True
    return False


def main():
    story = "--story" in sys.argv[1:]
    component = find_component()
    if component is None:
        print(f'FAIL: no panel named "{COMPONENT}" in the demo\'s accessibility tree')
        return 1
    panel = find(component, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Start")
    counter = find(component, lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name.startswith("Count"))
    if panel is None or counter is None:
        print("FAIL: the component has no start button or no counter")
        return 1

    heard = []
    expect = ["start", "count", "stop"]

    def on_event(event):
        name = event.source.name
        if event.type.startswith("object:state-changed:checked") and name in ("Stop", "Start"):
            heard.append(("start" if event.detail1 else "stop", name))
        elif event.type.startswith("object:property-change:accessible-name") and name.startswith(
            "Count "
        ):
            heard.append(("count", name))
        kinds = [kind for kind, _ in heard]
        # Two seconds after the start, four clicks later, the loop is stopped again; or the
        # story stops it.
        if kinds == ["start"] and not story:
            GLib.timeout_add(LOOPING_MS, lambda: press(panel) and False)
        if "stop" in kinds:
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(
        on_event, "object:state-changed:checked", "object:property-change:accessible-name"
    )

    def start():
        if not press(panel):
            print('FAIL: the start button offers no "Press" action')
            pyatspi.Registry.stop()
        return False

    def give_up():
        pyatspi.Registry.stop()
        return False

    GLib.timeout_add(300, start)
    GLib.timeout_add_seconds(TIMEOUT_S, give_up)
    pyatspi.Registry.start()

    for kind, name in heard:
        print(f"heard {kind}: {name}")
    kinds = [kind for kind, _ in heard]
    ordered = [k for k in kinds if k in expect]
    missing = [k for k in expect if k not in kinds]
    if missing:
        print("FAIL: did not hear " + ", ".join(missing))
        return 1
    if ordered.index("start") > ordered.index("count") or ordered.index("count") > ordered.index(
        "stop"
    ):
        print("FAIL: heard them out of order")
        return 1
    if ("start", "Stop") not in heard or ("stop", "Start") not in heard:
        print("FAIL: the panel's name did not follow its state")
        return 1
    # About once a second in 2.2 s, and the last count with the stop: never one for each click.
    counts = [name for kind, name in heard if kind == "count"]
    if not story and (len(counts) > 4 or len(set(counts)) != len(counts)):
        print(f"FAIL: heard the count {len(counts)} times in {LOOPING_MS} ms")
        return 1
    if story:
        # Seven clicks in three seconds, told about once a second, the last with the stop.
        if counts[-1] != "Count 7" or len(counts) > 5:
            print("FAIL: the story's count was not told as it should be: " + ", ".join(counts))
            return 1
        frame = component.parent
        exit_button = find(frame, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Exit")
        if exit_button is None or not press(exit_button):
            print("FAIL: found no Exit button to press")
            return 1
    print("PASS")
    return 0


sys.exit(main())
