#!/usr/bin/env python3
"""Makes every generated table of the elementary functions again from its
script and compares it with the header in the tree, layout aside (the
headers are the scripts' output through clang-format). Exits 77, skipped,
where mpmath (Debian: python3-mpmath) is missing."""
import pathlib
import re
import subprocess
import sys

try:
    import mpmath  # noqa: F401
except ImportError:
    print("mpmath is missing (Debian: python3-mpmath): the tables are not checked")
    sys.exit(77)

HERE = pathlib.Path(__file__).resolve().parent
TABLES = pathlib.Path(HERE, "..", "..", "core", "extended_math").resolve()
MADE_BY = {
    "make_tables.py": "exponential_tables.h",
    "make_trigonometric_tables.py": "inverse_trigonometric_tables.h",
    "make_sine_cosine_tables.py": "trigonometric_tables.h",
    "make_quarter_turn_tables.py": "quarter_turns_tables.h",
}


def text_alone(source):
    """The source without its layout: no white space, no comment markers
    (clang-format breaks long comments into more lines)."""
    return re.sub(r"\s+|//", "", source)


failed = []
for script, header in MADE_BY.items():
    made = subprocess.run([sys.executable, "-B", str(HERE / script)], check=True,
                          capture_output=True, text=True).stdout
    held = (TABLES / header).read_text(encoding="utf-8")
    a, b = text_alone(made), text_alone(held)
    if a == b:
        print(f"{header}: as {script} makes it")
        continue
    at = next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))
    print(f"{header} differs from what {script} makes, at ...{b[max(at - 40, 0):at + 40]}...\n"
          f"  made: ...{a[max(at - 40, 0):at + 40]}...")
    failed.append(header)
if failed:
    print("Make them again: tools/accuracy/SCRIPT > core/extended_math/HEADER, then clang-format -i")
sys.exit(1 if failed else 0)
