#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The tests ctest skipped, one line each with the reason the test gave, read from the JUnit
# files ctest writes with --output-junit (a format that stays the same across its releases).
#   skipped.py STEP=FILE...   prints "skipped: STEP NAME: REASON" for each skipped test
# A file that is missing (the step did not run) is passed over.
import sys
import xml.etree.ElementTree as ET


def reason(case, skipped):
    lines = (case.findtext("system-out") or "").splitlines()
    # The scripts' own "SKIP: why" line; GoogleTest's "file:line: Skipped" and the message after.
    said = [line[len("SKIP:"):].strip() for line in lines if line.startswith("SKIP:")]
    if said:
        return said[-1]
    for i, line in enumerate(lines[:-1]):
        if line.rstrip().endswith(": Skipped") and lines[i + 1].strip():
            return lines[i + 1].strip()
    return skipped.get("message") or "no reason given"


for argument in sys.argv[1:]:
    step, _, path = argument.partition("=")
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError):
        continue
    for case in root.iter("testcase"):
        skipped = case.find("skipped")
        if skipped is not None:
            print(f"skipped: {step} {case.get('name')}: {reason(case, skipped)}")
