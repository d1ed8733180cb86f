#!/usr/bin/env python3
# Writes escaping.rtf: the RTF document of a report with text indent 0 holding a level-1
# heading "Größe", a body text "ä€Ω{\}" and a small text "😀 x", written here byte by
# byte: the header, each paragraph with its text escaped (code page 1252 as \'xx, other
# characters as \uN? per UTF-16 unit, backslash and braces with a backslash), then "}".
import os

HEADER = ("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}}"
          "\\viewkind4\\uc1\\pard\\f0\\fs20\\tx3408")

document = (HEADER
            + "\\pard\\b\\f0\\fs28 \\li0 Gr\\'f6\\'dfe\\b0\\fs20\\par "
            + "\\pard\\li0 \\'e4\\'80\\u937?\\{\\\\\\}\\par "
            + "\\pard\\f0\\fs16 \\li0 \\u-10179?\\u-8704? x\\b0\\fs20\\par "
            + "}")

folder = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(folder, "escaping.rtf"), "wb") as out:
    out.write(document.encode("ascii"))
