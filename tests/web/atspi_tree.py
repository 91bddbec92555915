"""Prints, as JSON, what a screen reader finds of the page over AT-SPI: the
role and name of every object of the document whose title is given, in
the order of the tree, from the browser whose application name holds the
word given.

    atspi_tree.py BROWSER-WORD DOCUMENT-TITLE

firefox-atspi.sh starts the private buses and the browser first; the
caller's DBUS_SESSION_BUS_ADDRESS leads to its accessibility bus.
"""

import json
import sys

import pyatspi


def document(desktop, word, title):
    for app in desktop:
        if app is None or word.lower() not in (app.name or "").lower():
            continue
        found = pyatspi.findDescendant(
            app, lambda o: o is not None and o.getRole() == pyatspi.ROLE_DOCUMENT_WEB and o.name == title)
        if found is not None:
            return found
    return None


def walk(obj, out):
    for child in obj:
        if child is None:
            continue
        try:
            out.append({"role": child.getRoleName(), "name": child.name or ""})
        except Exception:  # noqa: BLE001 - an object may go while it is read
            continue
        walk(child, out)


def main():
    word, title = sys.argv[1:3]
    found = document(pyatspi.Registry.getDesktop(0), word, title)
    if found is None:
        sys.exit(f"no document titled {title} in an application named {word}")
    out = []
    walk(found, out)
    print(json.dumps(out, ensure_ascii=False))


if __name__ == "__main__":
    main()
