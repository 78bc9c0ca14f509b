#!/usr/bin/env python3
"""Lists every include and every library link that breaks the house's rules.

Each source folder is a room with a floor (ROOMS below). A file may include
files of its own room and of rooms on lower floors, never of a room on its
own floor or above; a library may link only libraries of lower floors. The
tests, benchmarks, fuzz entries and scripts stand outside and may include
anything, but nothing inside includes them. The ground floor and the core
(WINDOW_FREE) neither include a widget header nor link a widget module.

Includes are read in both spellings: "quoted" (beside the file first, then
from the root) and <angled> (from the root, which is on every include path).
Links are read from every target_link_libraries of the house's build files,
with ${VARIABLES} set in those files expanded; a variable they do not set
cannot be checked and is refused.

Exits 1 when something breaks a rule (or a source lies outside every room),
0 otherwise. --self-test plants each kind of fault in a temporary copy of
the house and expects each to be found. Python 3 standard library only; run
from anywhere.
Usage: check-rooms.py [--root DIR] [--self-test]
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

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

# Outside the house: may include and link anything; nothing inside may
# include them.
FREE = ("tests", "bench", "fuzz", "scripts")

# Rooms (prefixes) that know no window: no widget header, no widget module.
WINDOW_FREE = ("Base", "Core")

# The Qt modules that are widgets or whose libraries link QtWidgets (Qt 5:
# `ldd libQt5<Module>.so` names libQt5Widgets). A header belongs to the module
# whose folder under the Qt headers holds it, so <QDialog> is QtWidgets'.
WIDGET_MODULES = {
    "QtWidgets", "QtPrintSupport", "QtOpenGL", "QtSvg", "QtMultimediaWidgets",
    "QtQuickWidgets", "QtUiTools", "QtUiPlugin", "QtDesigner", "QtDesignerComponents",
    "QtHelp", "QtWebKitWidgets", "QtWebEngineWidgets", "QtCharts", "QtDataVisualization",
    "QtMultimediaGstTools",
}
# Used where the Qt headers cannot be found: the widget classes the house uses.
WIDGET_HEADERS_FALLBACK = {
    "QWidget", "QDialog", "QMainWindow", "QApplication", "QLabel", "QPushButton",
    "QMessageBox", "QFileDialog", "QStyle", "QMenu", "QAction", "QToolBar",
    "QLineEdit", "QComboBox", "QCheckBox", "QSpinBox", "QLayout", "QVBoxLayout",
    "QHBoxLayout", "QGridLayout", "QTableView", "QTreeView", "QHeaderView",
    "QAbstractItemView", "QStyledItemDelegate", "QScrollArea", "QScrollBar",
    "QMdiArea", "QMdiSubWindow", "QPrinter", "QPrintDialog", "QSvgWidget",
}

# Includes that may break a rule for now, each with its reason: {(from file, to file), ...}.
ALLOWED = set()

# Links that may go up, each with its reason: {(library, linked library), ...}.
# sv_shell is every room in one shared file, which the program and the video
# plug-in both load; the plug-in's includes are still checked at its floor.
LINKS_ALLOWED = {("sv_videoplugin", "sv_shell")}

SKIP_DIRS = {"build", ".git"}
SOURCE_EXT = (".h", ".hpp", ".cpp", ".cc", ".c", ".mm")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"\n]+)[>"]', re.M)


def room_of(path):
    best = None
    for prefix in ROOMS:
        if path == prefix or path.startswith(prefix + "/"):
            if best is None or len(prefix) > len(best):
                best = prefix
    return best


def is_free(path):
    return path.split("/", 1)[0] in FREE


def is_window_free(path):
    room = room_of(path)
    return room is not None and any(room == w or room.startswith(w + "/") for w in WINDOW_FREE)


def verdict(src, dst):
    """None when `src` may reach `dst`, otherwise why not."""
    if is_free(src):
        return None
    if is_free(dst):
        return "into %s/, which stands outside the house" % dst.split("/", 1)[0]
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
        dirs[:] = sorted(d for d in dirs
                         if not (rel_top == "." and d in SKIP_DIRS) and not d.startswith("."))
        for name in sorted(files):
            yield os.path.normpath(os.path.join(rel_top, name)).replace(os.sep, "/")


def qt_header_dirs():
    """The folders of the installed Qt 5 headers (QtCore, QtWidgets, ...)."""
    found = []
    for tool in ("qmake", "qmake-qt5", "qtpaths"):
        try:
            out = subprocess.run([tool, "-query", "QT_INSTALL_HEADERS"], capture_output=True,
                                 text=True, timeout=10).stdout.strip()
        except (OSError, subprocess.SubprocessError):
            continue
        if out and os.path.isdir(os.path.join(out, "QtCore")):
            found.append(out)
            break
    found += glob.glob("/usr/include/*/qt5") + glob.glob("/usr/include/qt5")
    return [d for d in found if os.path.isdir(os.path.join(d, "QtCore"))]


_widget_headers = None


def widget_headers():
    """Names of the headers of the widget modules, as included bare (<QDialog>)."""
    global _widget_headers
    if _widget_headers is None:
        _widget_headers = read_widget_headers()
    return _widget_headers


def read_widget_headers():
    dirs = qt_header_dirs()
    if not dirs:
        return set(WIDGET_HEADERS_FALLBACK)
    names = set()
    for module in WIDGET_MODULES:
        folder = os.path.join(dirs[0], module)
        if os.path.isdir(folder):
            names.update(os.listdir(folder))
    return names


def widget_include(name, bare_widgets):
    """Why `name` is a widget header, or None."""
    first = name.split("/", 1)[0]
    if first in WIDGET_MODULES:
        return "the widget module %s" % first
    if "/" not in name and name in bare_widgets:
        return "a header of a widget module"
    if os.path.basename(name).startswith("ui_") and name.endswith(".h"):
        return "a form made of widgets"
    return None


def resolve(root, src, bracket, name):
    """The file under the root that an include names, or None (Qt, system, generated)."""
    tries = [name] if bracket == "<" else [os.path.join(os.path.dirname(src), name), name]
    for t in tries:
        rel = os.path.normpath(t).replace(os.sep, "/")
        if not rel.startswith("../") and os.path.isfile(os.path.join(root, rel)):
            return rel
    return None


def check_includes(root, files, problems):
    for src in files:
        if not src.endswith(SOURCE_EXT) or is_free(src):
            continue
        if room_of(src) is None:
            problems.append("%s: lies in no room (add its folder to ROOMS)" % src)
            continue
        with open(os.path.join(root, src), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for m in INCLUDE.finditer(text):
            bracket, name = m.group(1), m.group(2).strip()
            line = text.count("\n", 0, m.start()) + 1
            shown = "<%s>" % name if bracket == "<" else '"%s"' % name
            dst = resolve(root, src, bracket, name)
            if dst is not None:
                why = verdict(src, dst)
                if why and (src, dst) not in ALLOWED:
                    problems.append("%s:%d: #include %s: %s" % (src, line, shown, why))
                continue
            if is_window_free(src):
                why = widget_include(name, widget_headers())
                if why and (src, name) not in ALLOWED:
                    problems.append("%s:%d: #include %s: %s in the window-free %s"
                                    % (src, line, shown, why, room_of(src)))


def strip_comments(text):
    return re.sub(r"#[^\n]*", "", text)


VARIABLE = re.compile(r"\$\{([A-Za-z0-9_]+)\}")


def expand(names, variables, seen=()):
    """The link names with ${VAR} expanded; unreadable ones come back as None."""
    out = []
    for name in names:
        m = VARIABLE.fullmatch(name)
        if m and m.group(1) in variables and m.group(1) not in seen:
            out += expand(variables[m.group(1)], variables, seen + (m.group(1),))
        elif "${" in name or "$<" in name:
            out.append((None, name))
        else:
            out.append((name, name))
    return out


def check_links(root, files, problems):
    """target_link_libraries of a library naming one of a higher room or a widget module."""
    owner = {}      # target -> its build file
    variables = {}  # variable -> its words, from set() and list(APPEND)
    links = []      # (build file, target, [names])
    for path in files:
        if os.path.basename(path) != "CMakeLists.txt" or is_free(path):
            continue
        with open(os.path.join(root, path), encoding="utf-8") as f:
            text = strip_comments(f.read())
        for m in re.finditer(r"\badd_(?:library|executable)\(\s*([A-Za-z0-9_]+)", text):
            owner[m.group(1)] = path
        for m in re.finditer(r"\bset\(\s*([A-Za-z0-9_]+)([^)]*)\)", text):
            variables[m.group(1)] = [w for w in m.group(2).split() if w not in ("PARENT_SCOPE",)]
        for m in re.finditer(r"\blist\(\s*APPEND\s+([A-Za-z0-9_]+)([^)]*)\)", text):
            variables.setdefault(m.group(1), []).extend(m.group(2).split())
        for m in re.finditer(r"\btarget_link_libraries\(\s*([A-Za-z0-9_]+)([^)]*)\)", text):
            links.append((path, m.group(1), m.group(2).split()))
    keywords = {"PUBLIC", "PRIVATE", "INTERFACE", "LINK_PUBLIC", "LINK_PRIVATE", "LINK_INTERFACE_LIBRARIES"}
    for path, target, names in links:
        for name, spelled in expand([n for n in names if n not in keywords], variables):
            if name is None:
                problems.append("%s: %s links %s: a variable or expression the house's build files do "
                                "not set (name the library, or set the variable in a build file)"
                                % (path, target, spelled))
                continue
            module = re.fullmatch(r"Qt5?::(\w+)", name)
            if module and "Qt" + module.group(1) in WIDGET_MODULES and is_window_free(path):
                problems.append("%s: %s links %s: a widget module in the window-free %s"
                                % (path, target, name, room_of(path)))
            if name in owner and target in owner:
                why = verdict(owner[target], owner[name])
                if why and (target, name) not in LINKS_ALLOWED:
                    problems.append("%s: %s links %s: %s" % (path, target, name, why))


def check(root):
    files = list(walk(root))
    problems = []
    check_includes(root, files, problems)
    check_links(root, files, problems)
    return problems


# ---------------------------------------------------------------- self-test

def copy_house(root, dest):
    """The sources and build files of the house and of the folders outside it."""
    for rel in walk(root):
        if rel.endswith(SOURCE_EXT) or os.path.basename(rel) == "CMakeLists.txt":
            os.makedirs(os.path.join(dest, os.path.dirname(rel)), exist_ok=True)
            shutil.copy2(os.path.join(root, rel), os.path.join(dest, rel))


def first_file(root, folder, ext=".cpp"):
    for rel in walk(os.path.join(root, folder)):
        if rel.endswith(ext):
            return folder + "/" + rel
    raise SystemExit("self-test: no %s file under %s" % (ext, folder))


# Each fault: (what it is, file to change, text added at its top, what the report must name).
def plants(root):
    core_logic_h = first_file(root, "Core/Logic", ".h")
    analysis_h = first_file(root, "Analysis", ".h")
    online_h = first_file(root, "Online", ".h")
    window_h = first_file(root, "App/Window", ".h")
    tests_h = first_file(root, "tests", ".h")
    bench_h = first_file(root, "bench", ".h") if any(
        r.endswith(".h") for r in walk(os.path.join(root, "bench"))) else first_file(root, "bench")
    fuzz_f = first_file(root, "fuzz", ".h") if any(
        r.endswith(".h") for r in walk(os.path.join(root, "fuzz"))) else first_file(root, "fuzz")
    base_cpp = first_file(root, "Base")
    data_cpp = first_file(root, "Core/Data")
    sensors_cpp = first_file(root, "Core/Sensors")
    protocols_cpp = first_file(root, "Core/Protocols")
    return [
        ("quoted include to a higher floor", data_cpp, '#include "%s"\n' % core_logic_h, data_cpp),
        ("quoted include across one floor", analysis_h, '#include "%s"\n' % online_h, analysis_h),
        ("quoted include beside the file, up", "Core/Logic/Planted.h",
         '#include "../../%s"\n' % window_h, "Core/Logic/Planted.h"),
        ("angled include to a higher floor", sensors_cpp, "#include <%s>\n" % core_logic_h, sensors_cpp),
        ("angled include across one floor", online_h, "#include <%s>\n" % analysis_h, online_h),
        ("production include of tests/", protocols_cpp, '#include "%s"\n' % tests_h, protocols_cpp),
        ("production include of bench/", base_cpp, "#include <%s>\n" % bench_h, base_cpp),
        ("production include of fuzz/", analysis_h, '#include "%s"\n' % fuzz_f, analysis_h),
        ("module widget header in Base", base_cpp, "#include <QtWidgets/QLabel>\n", base_cpp),
        ("bare widget header in Base", base_cpp, "#include <QWidget>\n", base_cpp),
        ("bare widget header in the core", protocols_cpp, "#include <QDialog>\n", protocols_cpp),
        ("printing header in the core", data_cpp, "#include <QPrinter>\n", data_cpp),
        ("widget form in the core", sensors_cpp, '#include "ui_Planted.h"\n', sensors_cpp),
        ("source in no room", "Nowhere/Planted.cpp", "int planted;\n", "Nowhere/Planted.cpp"),
        ("link to a higher floor", "Base/CMakeLists.txt",
         "target_link_libraries(sv_base PUBLIC sv_core)\n", "sv_base links sv_core"),
        ("link across one floor", "Analysis/CMakeLists.txt",
         "target_link_libraries(sv_analysis PRIVATE sv_online)\n", "sv_analysis links sv_online"),
        ("link to a higher floor through a variable", "Core/CMakeLists.txt",
         "set(SV_PLANTED sv_analysis)\ntarget_link_libraries(sv_core PRIVATE ${SV_PLANTED})\n",
         "sv_core links sv_analysis"),
        ("link through a variable set nowhere", "Online/CMakeLists.txt",
         "target_link_libraries(sv_online PRIVATE ${SV_SET_NOWHERE})\n", "${SV_SET_NOWHERE}"),
        ("widget link in the core", "Core/CMakeLists.txt",
         "target_link_libraries(sv_core PUBLIC Qt5::Widgets)\n", "sv_core links Qt5::Widgets"),
        ("widget link in Base through a variable", "Base/CMakeLists.txt",
         "set(SV_PLANTED_QT Qt5::Core Qt5::PrintSupport)\ntarget_link_libraries(sv_base PRIVATE ${SV_PLANTED_QT})\n",
         "sv_base links Qt5::PrintSupport"),
    ]


def self_test(root):
    failures = []
    with tempfile.TemporaryDirectory(prefix="check-rooms-") as tmp:
        clean = os.path.join(tmp, "clean")
        copy_house(root, clean)
        before = check(clean)
        if before:
            print("self-test: the unchanged copy already fails:\n  " + "\n  ".join(before))
            return 1
        cases = plants(clean)
        for what, rel, text, expect in cases:
            path = os.path.join(clean, rel)
            old = None
            if os.path.exists(path):
                with open(path, encoding="utf-8", errors="replace") as f:
                    old = f.read()
            else:
                os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                # Build files take the plant at their end (after the targets it names).
                f.write((old or "") + "\n" + text if rel.endswith("CMakeLists.txt") else text + (old or ""))
            found = check(clean)
            if old is None:
                os.remove(path)
            else:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(old)
            if not any(expect in p for p in found):
                failures.append("%s (%s): not reported; got %s" % (what, rel, found or "nothing"))
            elif len(found) != 1:
                failures.append("%s (%s): expected one report, got %s" % (what, rel, found))
        for f in failures:
            print("self-test: missed " + f)
        print("self-test: %d of %d planted faults found" % (len(cases) - len(failures), len(cases)))
    return 1 if failures else 0


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    args = list(argv)
    if "--root" in args:
        i = args.index("--root")
        root = os.path.abspath(args[i + 1])
        del args[i:i + 2]
    if args == ["--self-test"]:
        return self_test(root)
    if args:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    problems = check(root)
    for p in problems:
        print(p)
    if problems:
        print("check-rooms: %d include(s) or link(s) break the rooms' rules; see ROOMS in %s"
              % (len(problems), os.path.relpath(os.path.abspath(__file__), root)), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
