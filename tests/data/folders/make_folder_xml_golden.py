#!/usr/bin/env python3
"""Writes ordner_full.xml: the folder XML file of one folder whose every element field
is off its default (flags and integers as attributes in field order, texts as child
elements), as UTF-8 without a byte-order mark, four blanks a level. A text is stored in
the records' escaped form ("&" -> "&#38;", "ü" -> "&#252;" ...), whose "&" the XML
writer escapes once more."""
import os

ATTRIBUTES = [
    ("AllowDocumentsMoveFromThisFolder_DragDrop", "Y"),
    ("sofort_auf_Dokumente_untersuchen", "Y"),
    ("aktuell", "N"),
    ("Anzahl_Stellen", "6"),
    ("nachste_ID", "42"),
    ("Erfassen_mit___", "Y"),
    ("Scan_Datum_ubernehmen", "Y"),
    ("oben_einfugen", "Y"),
    ("Dateiname_manuell_vergeben", "Y"),
    ("Ordner_alphabetisch_sortieren", "N"),
    ("Nicht_bei_der_Suche_einbeziehen", "Y"),
    ("Farbe", "2"),
]
# The rows of the records' escape table that these texts need.
ESCAPES = {"&": "&#38;", "<": "&#60;", ">": "&#62;", "ü": "&#252;", "ß": "&#223;"}


def stored(text):
    escaped = "".join(ESCAPES.get(c, c) for c in text)
    return escaped.replace("&", "&amp;")


TEXTS = [
    ("Bezeichner", "Rechnungen & <Belege>"),
    ("_Verzeichnis", "/daten/rechnungen"),
    ("Pfad", "Rechnungen_2024"),
    ("Memo", "Grüße"),
    ("Dateibezeichnung", "Scan"),
]

lines = ['<?xml version="1.0" encoding="UTF-8" ?>', "<data>"]
attributes = " ".join(f'{name}="{value}"' for name, value in ATTRIBUTES)
lines.append(f"    <Ordner {attributes}>")
lines += [f"        <{name}>{stored(text)}</{name}>" for name, text in TEXTS]
lines += ["    </Ordner>", "</data>"]
here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "ordner_full.xml"), "wb") as out:
    out.write(("\n".join(lines) + "\n").encode("utf-8"))
