#!/usr/bin/env python3
"""Every program, library and CMake package that the build folder BUILD found
comes from a Debian package that scripts/setup installs, from one that such
a package depends on, or from an essential one: a package dropped from the
list fails here even on a machine that still has it installed.
Usage: setup_packages_test.py BUILD SETUP"""
import os
import re
import subprocess
import sys

build, setup = sys.argv[1], sys.argv[2]
source = os.path.realpath(os.path.join(os.path.dirname(setup), ".."))


def listed_packages():
    """The packages named in the setup script's list."""
    text = open(setup, encoding="utf-8").read()
    found = re.search(r"^packages=\((.*?)\)", text, re.S | re.M)
    if not found:
        sys.exit(f"no packages=(...) list in {setup}")
    return set(found.group(1).split())


def installed():
    """Each installed package's dependencies (alternatives as lists), the
    virtual packages it provides, and whether the system cannot lack it."""
    fields = "${Package}\t${Status}\t${Provides}\t${Depends}, ${Pre-Depends}\t${Essential}\t${Priority}\n"
    out = subprocess.run(["dpkg-query", "-W", "-f", fields], capture_output=True, text=True, check=True).stdout
    depends, provides, essential = {}, {}, set()
    for line in out.splitlines():
        name, status, provided, deps, is_essential, priority = line.split("\t")
        if not status.endswith(" installed"):
            continue
        depends[name] = [[bare(choice) for choice in group.split("|")] for group in deps.split(",") if group.strip()]
        for virtual in provided.split(","):
            if virtual.strip():
                provides.setdefault(bare(virtual), set()).add(name)
        if is_essential == "yes" or priority == "required":
            essential.add(name)
    return depends, provides, essential


def bare(name):
    """A package's name without its version, architecture or spaces."""
    return re.split(r"[\s(:]", name.strip(), maxsplit=1)[0]


def closure(roots, depends, provides):
    seen, todo = set(), list(roots)
    while todo:
        name = todo.pop()
        for real in ({name} if name in depends else set()) | provides.get(name, set()):
            if real not in seen:
                seen.add(real)
                todo.extend(choice for group in depends[real] for choice in group)
    return seen


def asked_for():
    """The cache entries of what the project's own CMake files look for
    (find_program, find_package), and the compiler, the build tool and the
    emulator that runs the tests."""
    names = {"CMAKE_CXX_COMPILER", "CMAKE_MAKE_PROGRAM", "CMAKE_CROSSCOMPILING_EMULATOR"}
    for folder, _, files in os.walk(source):
        if os.path.relpath(folder, source).split(os.sep)[0].startswith(("build", ".git")):
            continue
        for file in files:
            if file == "CMakeLists.txt" or file.endswith(".cmake"):
                text = open(os.path.join(folder, file), encoding="utf-8").read()
                names |= set(re.findall(r"find_program\(\s*(\w+)", text))
                names |= {name + "_DIR" for name in re.findall(r"find_package\(\s*(\w+)", text)}
    return names


def found_paths():
    """The absolute paths outside the project that the build's cache holds
    for what the project asked for, by the cache entry that names each."""
    wanted, paths = asked_for(), {}
    for line in open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8"):
        entry = re.match(r"^([A-Za-z0-9_]+):(FILEPATH|PATH|STRING)=(/.+)$", line.strip())
        if entry and entry.group(1) in wanted and os.path.exists(entry.group(3)):
            if not os.path.realpath(entry.group(3)).startswith(source + os.sep):
                paths[entry.group(1)] = entry.group(3)
    return paths


def spellings(path):
    """The paths to ask dpkg about for PATH, in the order to try them: PATH
    and what it links to, with and without /usr; or, for a stand-in outside
    the package system, the program of the same name in /usr/bin."""
    real = os.path.realpath(path)
    debian = "/usr/bin/" + os.path.basename(path)
    return (sorted({path, real} | {spelling[4:] for spelling in (path, real) if spelling.startswith("/usr/")}),
            [debian, os.path.realpath(debian), "/bin/" + os.path.basename(path)])


def owners_by_path(paths):
    """The packages that own each of PATHS, asked of dpkg at once."""
    done = subprocess.run(["dpkg-query", "-S", *sorted(set(paths))], capture_output=True, text=True)
    owned = {}
    for line in done.stdout.splitlines():
        if not line.startswith("diversion "):
            names, _, owned_path = line.rpartition(": ")
            owned.setdefault(owned_path, set()).update(bare(name) for name in names.split(","))
    return owned


def owners(path, owned):
    """The packages that own PATH or what it links to, as dpkg knows them."""
    for tries in spellings(path):
        names = set().union(*(owned.get(candidate, set()) for candidate in tries))
        if names:
            return names
    return set()


depends, provides, essential = installed()
allowed = closure(listed_packages(), depends, provides) | essential
faults = []
found = found_paths()
owned = owners_by_path(candidate for path in found.values() for tries in spellings(path) for candidate in tries)
for entry, path in sorted(found.items()):
    packages = owners(path, owned)
    if not packages:
        faults.append(f"{entry} = {path}: no Debian package has it")
    elif not packages & allowed:
        faults.append(f"{entry} = {path}: from {', '.join(sorted(packages))}, which scripts/setup does not install")
for fault in faults:
    print("FAIL:", fault)
if faults:
    sys.exit(1)
print(f"PASS: everything {build} found comes from what scripts/setup installs")
