#!/usr/bin/env python3
# Writes line_breaks.rtf: the RTF document of a report with text indent 0 holding a level-1
# heading "Angebot" LF "Nr. 7", a body text "Sehr geehrte Damen und Herren," CR LF
# "anbei das Angebot." LF LF "Mit Gruß", a bold text "fett" CR "zweite Zeile" and a small
# text "klein" CR LF "darunter", written here byte by byte: the header, each paragraph with
# every line end (CR LF, CR or LF) as "\line " inside the entry's own paragraph, then "}".
import os

HEADER = ("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}}"
          "\\viewkind4\\uc1\\pard\\f0\\fs20\\tx3408")

document = (HEADER
            + "\\pard\\b\\f0\\fs28 \\li0 Angebot\\line Nr. 7\\b0\\fs20\\par "
            + "\\pard\\li0 Sehr geehrte Damen und Herren,\\line anbei das Angebot.\\line \\line Mit Gru\\'df\\par "
            + "\\pard\\li0 fett\\line zweite Zeile\\par "
            + "\\pard\\f0\\fs16 \\li0 klein\\line darunter\\b0\\fs20\\par "
            + "}")

folder = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(folder, "line_breaks.rtf"), "wb") as out:
    out.write(document.encode("ascii"))
