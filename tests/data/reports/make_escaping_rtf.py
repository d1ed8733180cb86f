#!/usr/bin/env python3
# Writes the RTF documents of two reports with text indent 0, byte by byte: the header,
# each entry's paragraph with its text escaped (code page 1252 as \'xx, other characters
# as \uN? per UTF-16 unit, backslash and braces with a backslash, every line end (CR LF,
# CR or LF) as "\line " inside the entry's own paragraph), then "}".
# escaping.rtf: a level-1 heading "Größe", a body text "ä€Ω{\}" and a small text "😀 x".
# line_breaks.rtf: a level-1 heading "Angebot" LF "Nr. 7", a body text "Sehr geehrte Damen
# und Herren," CR LF "anbei das Angebot." LF LF "Mit Gruß", a bold text "fett" CR
# "zweite Zeile" and a small text "klein" CR LF "darunter".
import os

HEADER = ("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}}"
          "\\viewkind4\\uc1\\pard\\f0\\fs20\\tx3408")

DOCUMENTS = {
    "escaping.rtf": [
        "\\pard\\b\\f0\\fs28 \\li0 Gr\\'f6\\'dfe\\b0\\fs20\\par ",
        "\\pard\\li0 \\'e4\\'80\\u937?\\{\\\\\\}\\par ",
        "\\pard\\f0\\fs16 \\li0 \\u-10179?\\u-8704? x\\b0\\fs20\\par ",
    ],
    "line_breaks.rtf": [
        "\\pard\\b\\f0\\fs28 \\li0 Angebot\\line Nr. 7\\b0\\fs20\\par ",
        "\\pard\\li0 Sehr geehrte Damen und Herren,\\line anbei das Angebot.\\line \\line Mit Gru\\'df\\par ",
        "\\pard\\li0 fett\\line zweite Zeile\\par ",
        "\\pard\\f0\\fs16 \\li0 klein\\line darunter\\b0\\fs20\\par ",
    ],
}

folder = os.path.dirname(os.path.abspath(__file__))
for name, paragraphs in DOCUMENTS.items():
    with open(os.path.join(folder, name), "wb") as out:
        out.write((HEADER + "".join(paragraphs) + "}").encode("ascii"))
