# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's accessible tree as the end-to-end scripts walk it through the accessibility bus."""
import pyatspi


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def find_all(node, keep, menus=False):
    """The nodes under node that keep() takes, menus left out unless asked for."""
    found = []
    for child in children(node):
        if child is None or (child.getRole() == pyatspi.ROLE_MENU_BAR and not menus):
            continue
        if keep(child):
            found.append(child)
        found.extend(find_all(child, keep, menus))
    return found


def application():
    """The program on the bus, or None before it registers."""
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app is not None and app.name == "zokgame":
            return app
    return None


def act(node):
    node.queryAction().doAction(0)
