#!/usr/bin/python3
"""Waits until the accessibility (AT-SPI) tree of the desktop holds every ROLE=NAME given, such as
"frame=My Window". Prints the tree and fails when they are not all there within the time."""
import sys
import time

import pyatspi


def walk(node, depth=0):
    yield depth, node
    if depth >= 12:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def tree():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        try:
            app.clearCache()
        except Exception:  # older bindings keep no cache to clear
            pass
        yield from walk(app)


def main():
    wanted = {tuple(arg.split("=", 1)) for arg in sys.argv[1:]}
    deadline = time.monotonic() + 20
    while True:
        seen = []
        try:
            seen = [(depth, node.getRoleName(), node.name) for depth, node in tree()]
        except Exception as error:  # the tree changes under our feet; look again
            seen = [(0, "error", str(error))]
        missing = wanted - {(role, name) for _, role, name in seen}
        if not missing:
            return 0
        if time.monotonic() > deadline:
            for depth, role, name in seen:
                print(f"{'  ' * depth}{role}: {name!r}", file=sys.stderr)
            for role, name in sorted(missing):
                print(f"missing: {role} named {name!r}", file=sys.stderr)
            return 1
        time.sleep(0.2)


if __name__ == "__main__":
    sys.exit(main())
