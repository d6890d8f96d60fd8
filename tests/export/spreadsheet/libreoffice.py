#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The copied coordinates as LibreOffice Calc reads them, in German, French and US English.

    libreoffice.py <write_coordinates>

For a few days the driver writes the two flavours that Copy > Coordinates puts on the clipboard;
LibreOffice, headless, with a profile of its own under each locale (compiled here with localedef,
so that the machine's own locales do not matter), reads the HTML as Calc takes a paste of it and
saves it as a spreadsheet. Every cell of the table's rows must be a number equal to the text's
field; that the locale took hold shows in the cells' shown texts, written with its decimal
separator. Skipped (status 77), and says so, where LibreOffice is not installed.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zipfile

LOCALES = {"de_DE": ",", "fr_FR": ",", "en_US": "."}  # and their decimal separators
# (name, latitude, month, day): a day at 48 N; the start-up day, whose ends are at a negative zero
# altitude; a day whose sunrise and sunset lie below the horizon.
DAYS = [("North48InJune", "48", "6", "22"), ("StartUp", "-23.45", "6", "22"),
        ("BelowTheHorizonAtBothEnds", "-47.2", "3", "19")]
TABLE = "{urn:oasis:names:tc:opendocument:xmlns:table:1.0}"
OFFICE = "{urn:oasis:names:tc:opendocument:xmlns:office:1.0}"


def cells(ods):
    """Each row of the sheet as (value type, value, shown text) per cell."""
    content = ET.fromstring(zipfile.ZipFile(ods).read("content.xml"))
    rows = []
    for row in content.iter(TABLE + "table-row"):
        rows.append([(c.get(OFFICE + "value-type"), c.get(OFFICE + "value"), "".join(c.itertext()))
                     for c in row.iter(TABLE + "table-cell")])
    return rows


def check(ods, text, separator):
    """The faults of the sheet against the text's fields, one line each."""
    lines = text.split("\n")
    samples = [line.split(",") for line in lines[4:] if line]
    rows = cells(ods)
    header = [i for i, row in enumerate(rows) if row and row[0][2] == "Solar hour"]
    if not header:
        return ["no header row in the sheet"]
    faults = []
    shown = []
    table = rows[header[0] + 1:header[0] + 1 + len(samples)]
    if len(table) != len(samples):
        faults.append(f"{len(table)} rows of numbers, not {len(samples)}")
    for fields, row in zip(samples, table):
        for field, (kind, value, text_shown) in zip(fields, row):
            if kind != "float" or value is None or float(value) != float(field):
                faults.append(f"{field!r} read as {kind} {value!r} (shown {text_shown!r})")
            shown.append(text_shown)
    other = "." if separator == "," else ","
    if not any(separator in s for s in shown) or any(other in s for s in shown):
        faults.append(f"the cells are not shown with the locale's decimal {separator!r}: {shown[:6]}")
    return faults


def main():
    soffice = shutil.which("soffice") or shutil.which("libreoffice")
    if not soffice:
        print("SKIPPED: LibreOffice is not installed (libreoffice-calc-nogui), so no spreadsheet to read the copy")
        return 77
    with tempfile.TemporaryDirectory() as work:
        locales = os.path.join(work, "locales")
        os.mkdir(locales)
        for name, *day in DAYS:
            subprocess.run([sys.argv[1], work, name, *day], check=True)
        failed = False
        for locale, separator in LOCALES.items():
            subprocess.run(["localedef", "-i", locale, "-f", "UTF-8", os.path.join(locales, locale + ".UTF-8")],
                           check=True)
            out = os.path.join(work, locale)
            env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": work, "LOCPATH": locales,
                   "LANG": locale + ".UTF-8", "LC_ALL": locale + ".UTF-8"}
            subprocess.run([soffice, "--headless", "--norestore", "-env:UserInstallation=file://" + out + "-profile",
                            "--convert-to", "ods", "--infilter=HTML (StarCalc)", "--outdir", out]
                           + [os.path.join(work, name + ".html") for name, *_ in DAYS],
                           env=env, stdout=subprocess.DEVNULL, check=True)
            for name, *_ in DAYS:
                with open(os.path.join(work, name + ".txt"), encoding="utf-8") as f:
                    faults = check(os.path.join(out, name + ".ods"), f.read(), separator)
                print(f"{locale} {name}: " + ("every cell a number equal to the text's" if not faults else "FAILED"))
                for fault in faults:
                    print("    " + fault)
                failed = failed or bool(faults)
        return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
