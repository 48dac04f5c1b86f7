"""Runs data/generate_palettes.py into a temporary file and compares it byte for byte with
the committed app/logic/colours/palette_tables.cpp. Exit 77 (skipped) when python3-matplotlib is
not installed."""

import subprocess
import sys
import tempfile
from pathlib import Path

SKIPPED = 77


def main():
    root = Path(sys.argv[1])
    generator = root / "data" / "generate_palettes.py"
    committed = root / "app" / "logic" / "colours" / "palette_tables.cpp"
    sources = subprocess.run([sys.executable, generator, "--check-sources"],
                             capture_output=True, text=True)
    if sources.returncode != 0:
        print("skipped: " + sources.stderr.strip())
        return SKIPPED
    with tempfile.TemporaryDirectory() as scratch:
        output = Path(scratch) / "palette_tables.cpp"
        run = subprocess.run([sys.executable, generator, "-o", output],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print("generator failed: " + run.stderr.strip())
            return 1
        expected, actual = committed.read_text(), output.read_text()
    if expected != actual:
        for number, (old, new) in enumerate(zip(expected.splitlines(), actual.splitlines()), 1):
            if old != new:
                print(f"line {number}: committed {old!r}, generated {new!r}")
                break
        print("regenerate it with: /usr/bin/python3 data/generate_palettes.py")
        return 1
    print(f"palette_tables.cpp regenerated identically ({len(actual)} characters)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
