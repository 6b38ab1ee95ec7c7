#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT
"""Checks what Doxygen cannot: that the reference says when each member came and what each
enumeration value means, that it has a page entry for every member of the QML module, and that
the Qt help file holds the pages.

  check_reference.py since <xml dir> <cyclomat.map>
  check_reference.py qml <qmltypes> <qml dir> <pages dir> [--without <label>]
  check_reference.py qch <cyclomat.qch> <namespace>

Each names what is wrong and fails. `--without` checks the pages with one entry taken out, and
passes only where exactly that entry is then reported missing."""

import re
import sqlite3
import sys
import xml.etree.ElementTree as ET
from pathlib import Path


def fail(problems):
    for problem in problems:
        print(problem)
    return 1 if problems else 0


# --- since -----------------------------------------------------------------------------------


def release_of_symbols(map_file):
    """The members that the symbol versions after the first one list, by qualified name, with
    the release that the version names: {"Cyclomat::CyclomatWidget::click": "2.1"}."""
    releases = {}
    version = None
    for line in Path(map_file).read_text().splitlines():
        block = re.match(r"\s*CYCLOMAT_(\d+)\.(\d+)\s*\{", line)
        if block:
            version = f"{block.group(1)}.{block.group(2)}"
        elif line.startswith("}"):
            version = None
        quoted = re.match(r'\s*"([^"(]+)\(', line)
        if version and quoted:
            releases[quoted.group(1)] = version
    return releases


def check_since(xml_dir, map_file):
    later = release_of_symbols(map_file)
    if not later:
        return [f"{map_file}: no member of a later release found"]
    first = "2.0"
    problems = []
    checked = 0
    for compound in sorted(Path(xml_dir).glob("*.xml")):
        root = ET.parse(compound).getroot()
        for definition in root.iter("compounddef"):
            name = definition.findtext("compoundname")
            if definition.get("kind") not in ("class", "struct", "namespace") or not (
                name == "Cyclomat" or name.startswith("Cyclomat::")
            ):
                continue
            checked += 1
            problems += since_problems(definition, name, first)
            for section in definition.iter("sectiondef"):
                if section.get("kind").startswith("private") or section.get("kind") == "friend":
                    continue
                for member in section.iter("memberdef"):
                    qualified = member.findtext("qualifiedname")
                    expected = later.get(qualified, first)
                    if member.get("kind") == "property":
                        reader = qualified.rsplit("::", 1)[0] + "::" + (member.findtext("read") or "")
                        expected = later.get(reader, first)
                    checked += 1
                    problems += since_problems(member, qualified, expected)
                    # Doxygen does not count an enumeration's values as undocumented.
                    for value in member.iter("enumvalue"):
                        described = "".join(value.find("briefdescription").itertext()).strip()
                        if not described:
                            problems.append(f"{qualified}::{value.findtext('name')}: no comment")
    if checked < 10:
        problems.append(f"{xml_dir}: only {checked} members found")
    return problems


def since_problems(element, name, expected):
    found = [
        "".join(s.itertext()).split()[0]
        for s in element.find("detaileddescription").iter("simplesect")
        if s.get("kind") == "since" and "".join(s.itertext()).split()
    ]
    if not found:
        return [f"{name}: no \\since (expected {expected})"]
    if found[0] != expected:
        return [f"{name}: \\since {found[0]}, but it came with {expected}"]
    return []


# --- qml -------------------------------------------------------------------------------------


# What QML sees of the module's C++ but is no member for programs: the loop's own slot, which
# the meta-object lists as it lists every slot.
INTERNAL = {"CyclomatLoop": {"TargetClicked"}}


def qmltypes_members(qmltypes):
    """The exported types of the module's C++ and their members: {"CyclomatLoop": {...}}."""
    text = Path(qmltypes).read_text()
    types = {}
    for block in re.split(r"\n    Component \{", text)[1:]:
        exports = re.search(r'exports: \["Cyclomat/(\w+) [\d.]+"', block)
        if not exports:
            continue
        members = set()
        for kind in ("Property", "Method", "Signal", "Enum"):
            members |= set(re.findall(kind + r' \{\s*name: "(\w+)"', block))
        if re.search(r"attachedType:", block):
            members = set()  # the attached form is the loop's, documented there
        types[exports.group(1)] = members - INTERNAL.get(exports.group(1), set())
    return types


def qml_file_members(qml_file):
    """The members that a QML file declares on its root object, at the first indentation."""
    members = set()
    for line in Path(qml_file).read_text().splitlines():
        declared = re.match(
            r"    (?:readonly )?(?:property \S+ (\w+)|signal (\w+)|function (\w+))", line
        )
        if declared:
            members.add(next(group for group in declared.groups() if group))
    return members


def check_qml(qmltypes, qml_dir, pages_dir, without=None):
    pages = "\n".join(p.read_text() for p in sorted(Path(pages_dir).glob("*.dox")))
    if without:
        pages = re.sub(rf"\\(sub)?section {re.escape(without)} .*", "", pages)
    labels = set(re.findall(r"\\(?:sub)?section (qml-[\w-]+)", pages))
    page_names = set(re.findall(r"\\page (qml-\w+)", pages))
    types = qmltypes_members(qmltypes)
    for qml_file in sorted(Path(qml_dir).glob("*.qml")):
        types[qml_file.stem] = qml_file_members(qml_file)
    problems = []
    for type_name, members in sorted(types.items()):
        if f"qml-{type_name}" not in page_names:
            problems.append(f"{type_name}: no page qml-{type_name}")
        for member in sorted(members):
            if member.endswith("Changed"):
                if f"qml-{type_name}-changes" not in labels:
                    problems.append(f"{type_name}.{member}: no section qml-{type_name}-changes")
                continue
            if f"qml-{type_name}-{member}" not in labels:
                problems.append(f"{type_name}.{member}: no section qml-{type_name}-{member}")
    if len(types) < 5:
        problems.append(f"{qmltypes}: only the types {sorted(types)} found")
    if without:
        expected = [p for p in problems if p.endswith(f"section {without}")]
        if problems and problems == expected:
            print(f"without {without}: {problems[0]}")
            return []
        return [f"without {without}, the check reports {problems or 'nothing'}"]
    return problems


# --- qch -------------------------------------------------------------------------------------


def check_qch(qch, namespace):
    try:
        database = sqlite3.connect(f"file:{qch}?mode=ro", uri=True)
        namespaces = [row[0] for row in database.execute("SELECT Name FROM NamespaceTable")]
        files = {row[0] for row in database.execute("SELECT Name FROM FileNameTable")}
        keywords = {row[0] for row in database.execute("SELECT Name FROM IndexTable")}
        contents = database.execute("SELECT COUNT(*) FROM ContentsTable").fetchone()[0]
    except sqlite3.Error as error:
        return [f"{qch}: not a Qt help file: {error}"]
    problems = []
    if namespaces != [namespace]:
        problems.append(f"{qch}: the namespaces are {namespaces}, not {namespace}")
    pages = ["index.html", "classCyclomat_1_1CyclomatWidget.html",
             "classCyclomat_1_1ClickSummary.html", "structCyclomat_1_1ClickRecord.html",
             "namespaceCyclomat.html", "qml-module.html", "qml-CyclomatLoop.html",
             "qml-Cyclomat.html", "qml-CyclomatButton.html", "qml-ClickStatisticsView.html",
             "qml-clickSummary.html", "cyclomat-attach.html"]
    problems += [f"{qch}: no page {page}" for page in pages if page not in files]
    for keyword in ("Cyclomat::CyclomatWidget", "Cyclomat::ClickSummary", "TIterState",
                    "interval", "startLoop()", "CyclomatLoop QML Type"):
        if keyword not in keywords:
            problems.append(f"{qch}: no keyword {keyword}")
    if contents == 0:
        problems.append(f"{qch}: no table of contents")
    return problems


def main(argv):
    if len(argv) >= 4 and argv[1] == "since":
        return fail(check_since(argv[2], argv[3]))
    if len(argv) in (5, 7) and argv[1] == "qml":
        without = argv[6] if len(argv) == 7 and argv[5] == "--without" else None
        return fail(check_qml(argv[2], argv[3], argv[4], without))
    if len(argv) == 4 and argv[1] == "qch":
        return fail(check_qch(argv[2], argv[3]))
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
