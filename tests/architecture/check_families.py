#!/usr/bin/env python3
"""Checks that every file of app/ includes only what its family may, by the table of families
in docs/architecture.md: a family includes its own headers and those of the families its row
names, never a sibling's. Also: every family folder has a row, the logic includes no Qt, and a
header in quotes is one of the including file's own folder."""
import re
import sys
from pathlib import Path

root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2]
doc = (root / "docs" / "architecture.md").read_text(encoding="utf-8")

row = re.compile(r"^\|\s*`((?:logic|windows)/[a-z_]+)`\s*\|.*\|\s*([^|]*?)\s*\|\s*$")
allowed = {}
for line in doc.splitlines():
    m = row.match(line)
    if not m:
        continue
    cell = m.group(2)
    allowed[m.group(1)] = "*" if cell == "everything" else set(re.findall(r"`([a-z_]+/[a-z_]+)`", cell))

problems = []
families = {f"{p.parent.name}/{p.name}" for side in ("logic", "windows")
            for p in (root / "app" / side).iterdir() if p.is_dir() and p.name != "desktop"}
for family in sorted(families - allowed.keys()):
    problems.append(f"app/{family}: a family with no row in docs/architecture.md")
for family in sorted(allowed.keys() - families):
    problems.append(f"docs/architecture.md: a row for {family}, which is no folder of app/")

include = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
for path in sorted((root / "app").glob("*/*/*")):
    if path.suffix not in (".h", ".cpp") or path.parent.name == "desktop":
        continue
    family = f"{path.parent.parent.name}/{path.parent.name}"
    may = allowed.get(family, set())
    name = path.relative_to(root)
    for bracket, target in include.findall(path.read_text(encoding="utf-8")):
        if bracket == '"':
            if not (path.parent / target).is_file():
                problems.append(f"{name}: \"{target}\" in quotes is no file of its own folder")
            continue
        if family.startswith("logic/") and re.match(r"Q[A-Za-z]*(/|$)", target):
            problems.append(f"{name}: the logic includes no Qt, but this includes <{target}>")
        m = re.match(r"((?:logic|windows)/[a-z_]+)/", target)
        if not m or m.group(1) == family:
            continue
        if may != "*" and m.group(1) not in may:
            problems.append(f"{name}: {family} may not include <{target}>")

for p in problems:
    print(p)
print(f"{len(families)} families checked, {len(problems)} problems")
sys.exit(1 if problems else 0)
