"""Runs data/generate_elements.py into a temporary file and compares it byte for byte
with the committed data/elements.dat. Exit 77 (skipped) when the Debian source packages
are not installed."""

import subprocess
import sys
import tempfile
from pathlib import Path

SKIPPED = 77


def first_difference(expected, actual):
    """(record, field) of the first differing line, for a readable failure."""
    old, new = expected.split(b"\r\n"), actual.split(b"\r\n")
    record, field = -1, 0
    for a, b in zip(old, new):
        if a == b"}":
            record, field = record + 1, 0
            continue
        if a != b:
            return f"record {record}, field {field}: committed {a!r}, generated {b!r}"
        field += 1
    return f"committed file has {len(old)} lines, generated {len(new)}"


def main():
    data = Path(sys.argv[1])
    generator = data / "generate_elements.py"
    sources = subprocess.run([sys.executable, generator, "--check-sources"],
                             capture_output=True, text=True)
    if sources.returncode != 0:
        print("skipped: " + sources.stderr.strip())
        return SKIPPED
    with tempfile.TemporaryDirectory() as scratch:
        output = Path(scratch) / "elements.dat"
        run = subprocess.run([sys.executable, generator, "-o", output],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print("generator failed: " + run.stderr.strip())
            return 1
        expected, actual = (data / "elements.dat").read_bytes(), output.read_bytes()
    if expected != actual:
        print("data/elements.dat differs from the generator's output at "
              + first_difference(expected, actual))
        print("regenerate it with: /usr/bin/python3 data/generate_elements.py")
        return 1
    print(f"elements.dat regenerated identically ({len(actual)} bytes)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
