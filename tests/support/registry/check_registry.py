#!/usr/bin/env python3
"""Checks that each test runs in the environment its registration asks for, as ctest lists
the tests: one named for scale 2 runs at Qt's scale factor 2, and one that starts Qt's
platform sees the tests' fonts alone. gtest_discover_tests drops all but the first entry of a
list-valued property without a word, so a registration can read right and run otherwise.

    check_registry.py <fonts.conf> <ctest> <build folder>
    check_registry.py <fonts.conf> --listing <file of ctest --show-only=json-v1>
"""
import json
import subprocess
import sys


def environment(test):
    """The variables ctest sets for the test."""
    env = {}
    for prop in test.get("properties", []):
        if prop["name"] == "ENVIRONMENT":
            for entry in prop["value"]:
                name, _, value = entry.partition("=")
                env[name] = value
        elif prop["name"] == "ENVIRONMENT_MODIFICATION":
            for entry in prop["value"]:
                name, _, change = entry.partition("=")
                operation, _, value = change.partition(":")
                if operation == "set":
                    env[name] = value
    return env


def main():
    fonts = sys.argv[1]
    if sys.argv[2] == "--listing":
        with open(sys.argv[3], encoding="utf-8") as listing:
            tests = json.load(listing)["tests"]
    else:
        listing = subprocess.run([sys.argv[2], "--show-only=json-v1", "--test-dir", sys.argv[3]],
                                 check=True, capture_output=True, text=True).stdout
        tests = json.loads(listing)["tests"]
    faults = []
    scaled = gui = 0
    for test in tests:
        name, env = test["name"], environment(test)
        if name.endswith("scale2"):
            scaled += 1
            if env.get("QT_SCALE_FACTOR") != "2":
                faults.append(f"{name}: named for scale 2, but QT_SCALE_FACTOR is not 2")
        if "QT_QPA_PLATFORM" in env or "-platform" in test.get("command", []):
            gui += 1
            if env.get("FONTCONFIG_FILE") != fonts:
                faults.append(f"{name}: starts Qt without FONTCONFIG_FILE={fonts}")
    # Nothing to check would pass anything.
    if not scaled or not gui:
        faults.append(f"{scaled} tests named for scale 2 and {gui} that start Qt: expected some")
    for fault in faults:
        print(fault)
    print(f"{len(tests)} tests: {scaled} at scale 2, {gui} starting Qt, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
