#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The code's layers, read from its #include lines: only platform/ sees Qt, directly or through
our own headers; the folders include one another without a circle; and so do the units (a
header with its source file)."""
import re
import sys
from pathlib import Path

OURS = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SYSTEM = re.compile(r'^\s*#\s*include\s+<([^>]+)>', re.M)


def includes(path):
    text = path.read_text(encoding="utf-8")
    return OURS.findall(text), SYSTEM.findall(text)


def is_qt(header):
    return header.startswith("Q") or header.startswith("qt")


def find_circle(graph):
    """One circle of the graph as a list of its nodes, or None."""
    state = {}
    for start in sorted(graph):
        if start in state:
            continue
        stack = [(start, iter(sorted(graph[start])))]
        path = [start]
        state[start] = "open"
        while stack:
            node, successors = stack[-1]
            nxt = next(successors, None)
            if nxt is None:
                state[node] = "done"
                stack.pop()
                path.pop()
            elif state.get(nxt) == "open":
                return path[path.index(nxt):] + [nxt]
            elif nxt not in state and nxt in graph:
                state[nxt] = "open"
                stack.append((nxt, iter(sorted(graph[nxt]))))
                path.append(nxt)
    return None


def main(src):
    files = sorted(p for p in src.rglob("*") if p.suffix in (".h", ".cpp"))
    ours, system = {}, {}
    for path in files:
        name = path.relative_to(src).as_posix()
        ours[name], system[name] = includes(path)
    faults = []

    # Qt headers seen above the platform layer, through any chain of our headers.
    seen_qt = {}

    def qt_through(name, trail=()):
        if name in seen_qt:
            return seen_qt[name]
        seen_qt[name] = None
        found = next((h for h in system.get(name, []) if is_qt(h)), None)
        result = (name, found) if found else None
        for header in ours.get(name, []):
            if result:
                break
            result = qt_through(header)
        seen_qt[name] = result
        return result

    for name in ours:
        if name.startswith("platform/"):
            continue
        qt = qt_through(name)
        if qt:
            faults.append(f"{name} sees the Qt header <{qt[1]}> through {qt[0]}")

    for name, headers in ours.items():
        for header in headers:
            if header not in ours:
                faults.append(f"{name} includes {header}, which is not in src/")

    def unit(name):
        return name.rsplit(".", 1)[0]

    def folder(name):
        return name.rsplit("/", 1)[0] if "/" in name else "."

    units, folders = {}, {}
    for name, headers in ours.items():
        for header in headers:
            if unit(header) != unit(name):
                units.setdefault(unit(name), set()).add(unit(header))
            if folder(header) != folder(name):
                folders.setdefault(folder(name), set()).add(folder(header))
        units.setdefault(unit(name), set())
        folders.setdefault(folder(name), set())
    for kind, graph in (("folders", folders), ("units", units)):
        circle = find_circle(graph)
        if circle:
            faults.append(f"the {kind} include one another in a circle: {' -> '.join(circle)}")

    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
