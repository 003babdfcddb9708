#!/usr/bin/python3
"""Reads back, with openpyxl, the table of awkward texts that the test
PrintCheck.WritesTheTextTableAndAnAwkwardlyNamedPage writes (Texts.xlsx in
VELMORA_PRINT_DIR) and checks it against the replacement rule, worked out
here on its own: every character XML 1.0 does not allow (NUL, the C0 controls
but tab, line feed and carriage return, U+FFFE, U+FFFF, a lone surrogate)
reads as U+FFFD, and a text longer than 32,767 characters is cut to 32,766
characters and "…". Not part of the CI run (openpyxl is not installed there).
    /usr/bin/python3 scripts/check-workbook-texts.py <folder with Texts.xlsx>
"""
import re
import sys

import openpyxl

FFFD = "\ufffd"


def expected(inputs):
    out = []
    for text in inputs:
        safe = "".join(c if c in "\t\n\r" or (" " <= c <= "\ud7ff") or ("\ue000" <= c <= "\ufffd")
                       or c >= "\U00010000" else FFFD for c in text)
        if len(safe) > 32767:
            safe = safe[:32766] + "…"
        out.append(safe)
    return out


def xstring(text):
    """The format keeps a character XML would change as "_xHHHH_"; this
    openpyxl leaves that escape in plain strings, a spreadsheet decodes it."""
    return re.sub(r"_x([0-9A-Fa-f]{4})_", lambda m: chr(int(m.group(1), 16)), text)


def main(folder):
    texts = ["a" + chr(c) + "b" for c in range(0x20)]
    # A lone surrogate cannot be a Python str of its own: its expected form is written directly.
    texts += ["x\ufffe", "x\uffffy", "before\x00after", "p" + FFFD + "q", "p" + FFFD,
              "Прим. 1.5 м", "y" * 32767, "z" * 40000]
    want_plain = expected(texts)
    want_rich = expected(["^" + t + "_" for t in texts])
    book = openpyxl.load_workbook(folder + "/Texts.xlsx")
    sheet = book["Texts"]
    failures = 0
    for row, (plain, rich) in enumerate(zip(want_plain, want_rich), start=1):
        a = xstring(sheet.cell(row, 1).value or "")
        b = xstring(str(sheet.cell(row, 2).value or ""))
        # Inside a rich run a carriage return reads as a line feed (XML line ends).
        if a != plain:
            failures += 1
            print(f"row {row} A: {a!r:.60} != {plain!r:.60}")
        if b.replace("\r", "\n") != rich.replace("\r", "\n"):
            failures += 1
            print(f"row {row} B: {b!r:.60} != {rich!r:.60}")
    print(f"{len(want_plain)} rows, {failures} differences")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
