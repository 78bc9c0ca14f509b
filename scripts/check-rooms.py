#!/usr/bin/env python3
"""Lists every include and every library link that goes up through the house.

Each source folder is a room with a floor (ROOMS below). A file may include
files of its own room and of rooms on lower floors, never of a room on its
own floor or above; a library may link only libraries of lower floors. The
tests, benchmarks, fuzz entries and scripts stand outside and may include
anything.
Exits 1 when something goes up (or a source lies outside every room), 0
otherwise. Python 3 standard library only; run from anywhere.
"""
import os
import re
import sys

# Room (a folder prefix) -> floor. The longest prefix that matches a file's
# path names its room. Rooms on one floor do not see each other. A folder
# that moves or is renamed changes its key here, nothing else.
ROOMS = {
    "Resources": 0,       # the drawn pictures
    "Base": 1,            # the window-free ground floor
    "Core/Sensors": 2,    # the catalogue and the calibrations
    "Core/Data": 3,       # the store, its converter and the logger's face they read
    "Core/Protocols": 4,  # the logger stacks write what they read into the store
    "Core/Logic": 5,      # the run control drives the stacks (RunContext is its face below)
    "Core": 5,            # the core's own build file (its library spans the four)
    "Analysis": 6,
    "Online": 6,
    "App/Window": 7,      # what every window derives from
    "Gui/Graph": 8,
    "Gui/Table": 8,
    "Gui/Meters": 8,
    "Gui/History": 8,
    "Gui/Calculator": 8,
    "Gui/Notes": 8,
    "Gui/Analysis": 8,    # the analysis dialogs
    "Video": 8,
    "Gui/Setup": 9,       # the timing wizard reads the graph
    "App": 10,            # the program
}

# Outside the house: may include and link anything.
FREE = ("tests", "bench", "fuzz", "scripts")

# Includes that may go up for now, each with its reason: {(from file, to file), ...}.
ALLOWED = set()

# Links that may go up, each with its reason: {(library, linked library), ...}.
# sv_shell is every room in one shared file, which the program and the video
# plug-in both load; the plug-in's includes are still checked at its floor.
LINKS_ALLOWED = {("sv_videoplugin", "sv_shell")}

SKIP_DIRS = {"build", ".git"}
SOURCE_EXT = (".h", ".hpp", ".cpp", ".cc", ".c", ".mm")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def room_of(path):
    best = None
    for prefix in ROOMS:
        if path == prefix or path.startswith(prefix + "/"):
            if best is None or len(prefix) > len(best):
                best = prefix
    return best


def is_free(path):
    return path.split("/", 1)[0] in FREE


def verdict(src, dst):
    """None when `src` may reach `dst`, otherwise why not."""
    if is_free(src):
        return None
    a, b = room_of(src), room_of(dst)
    if a is None or b is None or a == b:
        return None
    if ROOMS[b] > ROOMS[a]:
        return "up from %s (%d) to %s (%d)" % (a, ROOMS[a], b, ROOMS[b])
    if ROOMS[b] == ROOMS[a]:
        return "across floor %d from %s to %s" % (ROOMS[a], a, b)
    return None


def walk(root):
    for top, dirs, files in os.walk(root):
        rel_top = os.path.relpath(top, root)
        # Nothing outside the house is checked: its folders are not read.
        dirs[:] = sorted(d for d in dirs
                         if not (rel_top == "." and (d in SKIP_DIRS or d in FREE)) and not d.startswith("."))
        for name in sorted(files):
            rel = os.path.normpath(os.path.join(rel_top, name)).replace(os.sep, "/")
            yield rel


def check_includes(root, files, problems):
    for src in files:
        if not src.endswith(SOURCE_EXT):
            continue
        if not is_free(src) and room_of(src) is None:
            problems.append("%s: lies in no room (add its folder to ROOMS)" % src)
            continue
        with open(os.path.join(root, src), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for m in INCLUDE.finditer(text):
            name = m.group(1)
            # From the root as every target includes; else beside the file.
            # Generated headers (ui_*.h, *.moc) are in neither and not checked.
            if os.path.isfile(os.path.join(root, name)):
                dst = os.path.normpath(name).replace(os.sep, "/")
            else:
                near = os.path.normpath(os.path.join(os.path.dirname(src), name))
                if not os.path.isfile(os.path.join(root, near)):
                    continue
                dst = near.replace(os.sep, "/")
            why = verdict(src, dst)
            if why and (src, dst) not in ALLOWED:
                line = text.count("\n", 0, m.start()) + 1
                problems.append('%s:%d: #include "%s": %s' % (src, line, name, why))


def strip_comments(text):
    return re.sub(r"#[^\n]*", "", text)


def check_links(root, files, problems):
    """target_link_libraries of a library naming one of a higher room."""
    owner = {}  # library -> its build file
    links = []  # (build file, target, [names])
    for path in files:
        if os.path.basename(path) != "CMakeLists.txt" or is_free(path):
            continue
        with open(os.path.join(root, path), encoding="utf-8") as f:
            text = strip_comments(f.read())
        for m in re.finditer(r"\badd_library\(\s*([A-Za-z0-9_]+)", text):
            owner[m.group(1)] = path
        for m in re.finditer(r"\btarget_link_libraries\(\s*([A-Za-z0-9_]+)([^)]*)\)", text):
            links.append((path, m.group(1), m.group(2).split()))
    for path, target, names in links:
        for name in names:
            if name in owner and target in owner:
                why = verdict(owner[target], owner[name])
                if why and (target, name) not in LINKS_ALLOWED:
                    problems.append("%s: %s links %s: %s" % (path, target, name, why))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    files = list(walk(root))
    problems = []
    check_includes(root, files, problems)
    check_links(root, files, problems)
    for p in problems:
        print(p)
    if problems:
        print("check-rooms: %d include(s) or link(s) go up; see ROOMS in %s"
              % (len(problems), os.path.relpath(__file__, root)), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
