#!/usr/bin/python3
"""Writes app/logic/colours/palette_tables.cpp from the colour maps of a Debian package.

    /usr/bin/python3 data/generate_palettes.py [-o FILE] [--check-sources]

Source (see SOURCES.md): python3-matplotlib, matplotlib/_cm_listed.py, read as text and
never imported. viridis and cividis are 256 sRGB entries each, released under CC0 by their
authors. The output is the same bytes on every run with the same package version.
"""

import argparse
import ast
import importlib.util
import os
import re
import sys

MAPS = (("viridis", "kViridis"), ("cividis", "kCividis"))
ENTRIES = 256


def listed_path():
    spec = importlib.util.find_spec("matplotlib")
    roots = list(spec.submodule_search_locations) if spec else []
    roots.append("/usr/lib/python3/dist-packages/matplotlib")
    for root in roots:
        path = os.path.join(root, "_cm_listed.py")
        if os.path.isfile(path):
            return path
    return None


def read_map(source, name):
    """The list literal assigned to _<name>_data, as the package wrote its numbers."""
    match = re.search(r"^_" + name + r"_data = (\[.*?\]\])", source, re.S | re.M)
    if not match:
        raise ValueError(f"no _{name}_data in the source")
    texts = re.findall(r"\[\s*([-\d.e]+),\s*([-\d.e]+),\s*([-\d.e]+)\s*\]", match.group(1))
    values = ast.literal_eval(match.group(1))
    if len(texts) != ENTRIES or len(values) != ENTRIES:
        raise ValueError(f"{name} has {len(texts)} entries, not {ENTRIES}")
    for entry in values:
        if len(entry) != 3 or not all(0.0 <= v <= 1.0 for v in entry):
            raise ValueError(f"{name} has an entry outside 0 to 1: {entry}")
    return texts


def render(maps):
    lines = [
        "// Written by data/generate_palettes.py from python3-matplotlib; do not edit.",
        "// viridis: Nathaniel J. Smith, Stefan van der Walt, Eric Firing; cividis: Jamie R. Nunez,",
        "// Christopher R. Anderton, Ryan S. Renslow. Both released under CC0 by their authors.",
        '#include "palette_tables.h"',
        "",
        "namespace titrava::detail {",
        "",
        "// clang-format off",
    ]
    for (name, constant), texts in zip(MAPS, maps):
        lines.append(f"// {name}: sRGB, 0 to 1, from the lowest value to the highest.")
        lines.append(f"const PaletteTable {constant} = {{{{")
        for r, g, b in texts:
            lines.append(f"    {{{r}, {g}, {b}}},")
        lines.append("}};")
        lines.append("")
    lines.append("// clang-format on")
    lines.append("")
    lines.append("}  // namespace titrava::detail")
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("-o", "--output",
                        default=os.path.join(here, "..", "app", "logic", "colours", "palette_tables.cpp"))
    parser.add_argument("--check-sources", action="store_true",
                        help="exit 0 when the source package is installed, 1 otherwise")
    args = parser.parse_args()

    path = listed_path()
    if args.check_sources:
        if not path:
            print("missing Debian package: python3-matplotlib", file=sys.stderr)
        return 0 if path else 1
    if not path:
        print("error: install the Debian package python3-matplotlib and run this script with "
              "/usr/bin/python3", file=sys.stderr)
        return 2
    with open(path, encoding="utf-8") as f:
        source = f.read()
    try:
        maps = [read_map(source, name) for name, _ in MAPS]
    except ValueError as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    with open(args.output, "w", encoding="ascii", newline="\n") as f:
        f.write(render(maps))
    return 0


if __name__ == "__main__":
    sys.exit(main())
