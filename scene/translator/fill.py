#!/usr/bin/env python3
"""Fills the scene's catalogues with the translations kept in texts/.

    cmake --build build --target scene_lupdate   # collects the German sources
    python3 scene/translator/fill.py             # writes every catalogue
    python3 scene/translator/fill.py --check     # fails on a missing text

lupdate collects the German source texts of the scene into one catalogue per
language. Each language keeps its texts in texts/<code>.json, an object from
the German source text to the translation (one translation per source text,
whatever screen shows it). This script writes them into the catalogues; the
German catalogue translates every text to itself.

--check reports, and fails on, a source text without a translation, a
translation for a text the scene no longer has, an empty translation, a
translation whose placeholders (%1, %2, ...) differ from the source's, and a
catalogue that does not hold what its texts file says. With
--sources FILE.ts it takes the source texts from FILE.ts (a fresh lupdate of
the scene) instead of the German catalogue, so a text added to the scene
without refreshing the catalogues is found too.
"""
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))

# Catalogue file -> (code of its texts file, language of the catalogue). The
# file names are those the translator loads for each language; German
# translates every text to itself.
CATALOGUES = {
    "ZK710_DE.ts": ("DE", "de_DE"), "QV520_EN.ts": ("EN", "en_GB"), "ZK710_ES.ts": ("ES", "es_ES"),
    "ZK710_AR.ts": ("AR", "ar"), "ZK710_ZH.ts": ("ZH", "zh_CN"), "ZK710_FI.ts": ("FI", "fi_FI"),
    "ZK710_FR.ts": ("FR", "fr_FR"), "ZK710_HE.ts": ("HE", "he_IL"), "QV520_IT.ts": ("IT", "it_IT"),
    "ZK710_JA.ts": ("JA", "ja_JP"), "ZK710_NO.ts": ("NO", "nb_NO"), "ZK710_PL.ts": ("PL", "pl_PL"),
    "ZK710_PT.ts": ("PT", "pt_PT"), "ZK710_RU.ts": ("RU", "ru_RU"), "ZK710_SV.ts": ("SV", "sv_SE"),
    "ZK710_TH.ts": ("TH", "th_TH"), "ZK710_KO.ts": ("KO", "ko_KR"), "ZK710_CAN.ts": ("CAN", "zh_HK"),
    "ZK710_TR.ts": ("TR", "tr_TR"), "ZK710_NL.ts": ("NL", "nl_NL"), "ZK710_HU.ts": ("HU", "hu_HU"),
    "ZK710_ET.ts": ("ET", "et_EE"), "ZK710_CS.ts": ("CS", "cs_CZ"), "ZK710_VI.ts": ("VI", "vi_VN"),
}

# The values the scene puts into a text.
PLACEHOLDER = re.compile(r"%\d")


def texts_of(code):
    path = os.path.join(HERE, "texts", code + ".json")
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        return json.load(f)


SOURCES = os.path.join(HERE, "ZK710_DE.ts")


def messages(path):
    """(context, source, translation or None when unfinished) of a catalogue."""
    found = []
    for context in ET.parse(path).iter("context"):
        name = context.find("name").text
        for message in context.iter("message"):
            translation = message.find("translation")
            text = None if translation.get("type") == "unfinished" else (translation.text or "")
            found.append((name, message.find("source").text or "", text))
    return found


def sources():
    return [source for _, source, _ in messages(SOURCES)]


def problems(code):
    texts = texts_of(code)
    found = []
    wanted = set(sources())
    for source in sorted(wanted):
        text = texts.get(source)
        if text is None:
            found.append(f"no translation for {source!r}")
        elif not text.strip():
            found.append(f"empty translation for {source!r}")
        elif sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
            found.append(f"placeholders differ: {source!r} -> {text!r}")
    for source in sorted(set(texts) - wanted):
        found.append(f"translation for a text the scene no longer has: {source!r}")
    return found


def stale(name, code):
    """Differences between a catalogue and the translations it should hold."""
    path = os.path.join(HERE, name)
    if not os.path.exists(path):
        return [f"{name} is missing"]
    texts = None if code == "DE" else texts_of(code)
    have = messages(path)
    found = []
    if sorted((c, s) for c, s, _ in have) != sorted((c, s) for c, s, _ in messages(SOURCES)):
        found.append(f"{name} does not hold the scene's texts")
    for context, source, text in have:
        wanted = source if texts is None else texts.get(source)
        if text != wanted:
            found.append(f"{name} out of date in {context}: {source!r}")
    return found


def fill(name, code, language):
    path = os.path.join(HERE, name)
    if not os.path.exists(path):
        sys.exit(f"{name} is missing: run the scene_lupdate target first")
    tree = ET.parse(path)
    tree.getroot().set("language", language)
    tree.getroot().attrib.pop("sourcelanguage", None)
    tree.getroot().set("sourcelanguage", "de_DE")
    texts = None if code == "DE" else texts_of(code)
    for message in tree.iter("message"):
        source = message.find("source").text or ""
        translation = message.find("translation")
        text = source if texts is None else texts.get(source)
        if text is None:
            translation.text = None
            translation.set("type", "unfinished")
            continue
        translation.text = text
        translation.attrib.pop("type", None)
    with open(path, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)
        f.write(b"\n")


def main():
    global SOURCES
    args = sys.argv[1:]
    check = "--check" in args
    if "--sources" in args:
        SOURCES = args[args.index("--sources") + 1]
    failed = False
    for name, (code, language) in CATALOGUES.items():
        if not check:
            fill(name, code, language)
        found = problems(code) if code != "DE" else []
        if check:
            found += stale(name, code)
        for problem in found:
            print(f"{code}: {problem}")
            failed = True
    if check and failed:
        sys.exit(1)


if __name__ == "__main__":
    main()
