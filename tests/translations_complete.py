#!/usr/bin/env python3
"""Fails, naming them, when a text of the code lacks a finished translation in a language,
or when the committed .ts files are not what lupdate makes of the code now.

lupdate runs over the code into copies of the .ts files, with the options of the build's
update_translations target, so the committed files are never touched.
"""
import argparse
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

# %1 to %9 and the count %n, each also in the locale's number form (%L1, %Ln).
PLACEHOLDER = re.compile(r"%L?([1-9]|n)")


def messages(ts_path):
    """(context, source, disambiguation) -> the message element, in file order."""
    found = {}
    for context in ElementTree.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = message
    return found


def translations(message):
    translation = message.find("translation")
    if translation is None:
        return None, []
    forms = translation.findall("numerusform")
    texts = [form.text or "" for form in forms] if forms else [translation.text or ""]
    return translation, texts


def problems_of(message):
    """What is wrong with one message's translation; nothing when it is done."""
    translation, texts = translations(message)
    if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
        return ["not translated"]
    if any(not text.strip() for text in texts):
        return ["a form is empty"]
    source = message.findtext("source")
    wanted = sorted(set(PLACEHOLDER.findall(source)) - {"n"})
    wrong = []
    for text in texts:
        had = sorted(set(PLACEHOLDER.findall(text)) - {"n"})
        if had != wanted:
            wrong.append(f"has {' '.join('%' + p for p in had) or 'no placeholder'} where the "
                         f"source has {' '.join('%' + p for p in wanted) or 'none'}")
    # A singular may say "one" in words; the plural must show the count.
    if "n" in PLACEHOLDER.findall(source) and "n" not in PLACEHOLDER.findall(texts[-1]):
        wrong.append("its last plural form lacks the count %n")
    return wrong


def shown(key):
    context, source, comment = key
    text = source.replace("\n", "\\n")
    if len(text) > 90:
        text = text[:87] + "..."
    return f"[{context}] \"{text}\"" + (f" ({comment})" if comment else "")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--include", required=True)
    parser.add_argument("--sources", required=True, help="a file naming a source a line")
    parser.add_argument("--option", action="append", default=[], dest="options")
    parser.add_argument("--plural-only", action="append", default=[],
                        help="a .ts file of the code's own language: its plural forms only")
    parser.add_argument("ts_files", nargs="+")
    args = parser.parse_args()

    failures = 0
    with tempfile.TemporaryDirectory() as work:
        copies = {}
        for ts in args.plural_only + args.ts_files:
            copies[ts] = Path(work) / Path(ts).name
            shutil.copyfile(ts, copies[ts])
        for files, extra in ((args.plural_only, ["-pluralonly"]), (args.ts_files, [])):
            if not files:
                continue
            run = subprocess.run([args.lupdate, "-silent", "-I", args.include, *args.options,
                                  *extra, "@" + args.sources, "-ts",
                                  *(str(copies[ts]) for ts in files)],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                print(run.stdout + run.stderr)
                print("lupdate failed")
                return 1

        for ts, copy in copies.items():
            language = Path(ts).stem.split("_", 1)[1]
            committed, now = messages(ts), messages(copy)
            new = [key for key in now if key not in committed]
            gone = [key for key in committed if key not in now]
            if new or gone or Path(ts).read_bytes() != copy.read_bytes():
                failures += 1
                print(f"{language}: {Path(ts).name} is not up to date with the code "
                      "(cmake --build build --target update_translations)")
                for key in new:
                    print(f"  new in the code: {shown(key)}")
                for key in gone:
                    print(f"  gone from the code: {shown(key)}")
            for key, message in now.items():
                for problem in problems_of(message):
                    failures += 1
                    print(f"{language}: {shown(key)}: {problem}")
    if failures:
        print(f"{failures} problem(s) with the translations")
        return 1
    print(f"{len(copies)} languages, every text translated")
    return 0


if __name__ == "__main__":
    sys.exit(main())
