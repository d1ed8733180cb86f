#!/usr/bin/env python3
# Writes outputs.txt: every output form of the six report text kinds for three texts,
# each piece built here from the output tables of the kinds, apart from the program's
# code. One case per line, tab-separated: kind, output, text, result.
# In a result each piece stands in « »: text pieces bare, the calls of the HTML sink as
# block«…» and text«…», each plain-text line as its own «…»; in texts and results a line
# feed shows as ␊, a carriage return as ␍. Entries stand in a report with text indent 0 (2 where the
# output says so) and keep their own initial values (indent 5, first and last line).
import os

KINDS = ["CBericht_Textdef", "CBericht_Text", "CBericht_Fetttext", "CBericht_Kleiner_Text",
         "CBericht_Ueberschrift", "CBericht_Ueberschrift2"]
TEXTS = ["Maße", "(Size+2)Maße", "a<b & {c}", "x^2 #1\r\n* <b>~_$%</b> </i>\\"]


def display(text):
    return text[8:] if text.startswith("(Size") else text


def escape_html(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace("\"", "&quot;")


def str_to_html(text):
    text = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace("\r\n", "<BR>")
    for letter, entity in [("ä", "&auml;"), ("Ä", "&Auml;"), ("ö", "&ouml;"), ("Ö", "&Ouml;"),
                           ("ü", "&uuml;"), ("Ü", "&Uuml;"), ("ß", "&szlig;")]:
        text = text.replace(letter, entity)
    return text


def escape_rtf(text):
    out = ""
    # A line end (CR LF, CR or LF) is RTF's line break inside the entry's paragraph.
    for ch in text.replace("\r\n", "\n").replace("\r", "\n"):
        code = ord(ch)
        if ch == "\n":
            out += "\\line "
        elif ch in "\\{}":
            out += "\\" + ch
        elif code < 0x80:
            out += ch
        else:
            try:
                byte = ch.encode("cp1252")[0]
            except UnicodeEncodeError:
                byte = None
            if byte is not None and byte >= 0x80:
                out += "\\'%02x" % byte
            else:
                units = ch.encode("utf-16-le")
                for i in range(0, len(units), 2):
                    unit = int.from_bytes(units[i:i + 2], "little", signed=True)
                    out += "\\u%d?" % unit
    return out


def wrap_quoted(text, mark, opening, closing, replacement):
    if not text or not mark:
        return text
    first = text.find(mark)
    pairs = 0
    while first >= 0 and pairs < 9999:
        second = text.find(mark, first + len(mark))
        if second < 0:
            return text.replace(mark, replacement)
        text = text[:second] + closing + text[second + len(mark):]
        text = text[:first] + opening + text[first + len(mark):]
        first = text.find(mark, first)
        pairs += 1
    return text


def escape_latex(text):
    special = {"\\": "\\textbackslash{}", "~": "\\textasciitilde{}", "^": "\\textasciicircum{}",
               "{": "\\{", "}": "\\}", "$": "\\$", "%": "\\%", "&": "\\&", "_": "\\_"}
    text = "".join(special.get(ch, ch) for ch in text)
    text = wrap_quoted(text, "\"", "\\enquote{", "}", "\"")
    text = wrap_quoted(text, "'", "\\enquote*{", "}", "\"")
    for letter, short in [("ä", "\"a"), ("Ä", "\"A"), ("ü", "\"u"), ("Ü", "\"U"),
                          ("ö", "\"o"), ("Ö", "\"O"), ("ß", "\"s")]:
        text = text.replace(letter, short)
    text = text.replace("#", "\\#")
    # A tag pairs with the next closing tag after it; one without its partner stays text.
    for opening, closing, latex in [("<i>", "</i>", "{\\it{}"), ("<b>", "</b>", "{\\bfseries{}")]:
        first = text.find(opening)
        while first >= 0:
            second = text.find(closing, first + len(opening))
            if second < 0:
                break
            text = text[:second] + "}" + text[second + len(closing):]
            text = text[:first] + latex + text[first + len(opening):]
            first = text.find(opening, first + len(latex))
    return text.replace("...", "\\ldots{}")


def latex_list(text, mark, environment):
    # The texts here hold no double quote and no line over 32000 characters, so the lines
    # are the text cut at its line feeds, a carriage return kept at the end of its line.
    lines = text.split("\n") if text else []
    out = []
    in_list = False
    for line in lines:
        matches = line[:len(mark)] == mark
        if matches and not in_list:
            out.append("\\begin{" + environment + "}")
            in_list = True
        elif not matches and in_list:
            out.append("\\end{" + environment + "}")
            in_list = False
        out.append("{\\item " + line[len(mark):] + "}" if matches else line)
    if in_list:
        out.append("\\end{" + environment + "}")
    return "\r\n".join(out)


def to_latex(text):
    return latex_list(latex_list(escape_latex(text), "*", "itemize"), "\\#", "enumerate")


def shown(text):
    return text.replace("\n", "␊").replace("\r", "␍")


def piece(text, call=""):
    return call + "«" + shown(text) + "»"


def block(kind, text, style):
    t = escape_html(display(text))
    if kind == "CBericht_Textdef":
        return ""
    if style:
        division = "<div class=\"" + escape_html(style) + "\">"
        if kind == "CBericht_Text":
            return piece(division + t + "<BR>" + "</div>", "block")
        return piece(division + t + "</div>", "block")
    return piece({"CBericht_Text": t + "<BR><BR>",
                  "CBericht_Fetttext": "<b>" + t + "</b><br><br>",
                  "CBericht_Kleiner_Text": "<font size=-2>" + t + "</font><BR><BR>",
                  "CBericht_Ueberschrift": "<H1>" + t + "</H1><BR>",
                  "CBericht_Ueberschrift2": "<H2>" + t + "</H2><BR>"}[kind], "text")


def paragraph(kind, text):
    h = str_to_html(display(text))
    return piece({"CBericht_Fetttext": "<p><font size=\"-2\">" + h + "</font></p>\n",
                  "CBericht_Ueberschrift2": "<h2>" + h + "</h2>\n"}.get(kind, "<p>" + h + "</p>\n"))


def cell(kind, text):
    t = escape_html(display(text))
    content = {"CBericht_Text": t, "CBericht_Fetttext": "<b>" + t + "</b>",
               "CBericht_Kleiner_Text": "<font size=-2>" + t + "</font>",
               "CBericht_Ueberschrift": "<font size=+2><B>" + t + "</B></font>"}.get(kind)
    return "" if content is None else piece(content, "text")


def inline(kind, text):
    h = str_to_html(display(text))
    return piece({"CBericht_Text": h, "CBericht_Fetttext": "<b>" + h + "</b>",
                  "CBericht_Kleiner_Text": "<font size=-2>" + h + "</font>",
                  "CBericht_Ueberschrift": "<b>" + h + "</b>\n",
                  "CBericht_Ueberschrift2": "<b>" + h + "</b>"}[kind])


def rtf(kind, text, indent):
    t = escape_rtf(display(text))
    n = str(indent)
    return piece({"CBericht_Kleiner_Text": "\\pard\\f0\\fs16 \\li" + n + " " + t + "\\b0\\fs20\\par ",
                  "CBericht_Ueberschrift": "\\pard\\b\\f0\\fs28 \\li" + n + " " + t + "\\b0\\fs20\\par ",
                  "CBericht_Ueberschrift2": "\\pard\\b\\f0\\fs26 \\li" + n + " " + t + "\\b0\\fs20\\par "}
                 .get(kind, "\\pard\\li" + n + " " + t + "\\par "))


def latex(kind, text):
    if kind in ("CBericht_Textdef", "CBericht_Text"):
        return piece(to_latex(text) + "\\par\n ")
    r = escape_latex(text)
    return piece({"CBericht_Fetttext": "{\\bfseries{}" + r + "}\\par\n",
                  "CBericht_Kleiner_Text": "{\\small{}" + r + "}\\par\n ",
                  "CBericht_Ueberschrift": "\\section{" + r + "}\n\n ",
                  "CBericht_Ueberschrift2": "\\subsection{" + r + "}\n\n "}[kind])


def lines(kind, text):
    # Text indent 0, entry indent 5: no blanks in front; the lines are shorter than 80 and
    # hold no double quote, so a text's lines are its pieces between line feeds.
    t = display(text)
    if kind == "CBericht_Ueberschrift":
        return piece(t) + piece("=" * len(t)) + piece("")
    if kind == "CBericht_Ueberschrift2":
        return piece("") + piece(t) + piece("-" * len(t))
    return "".join(piece(line) for line in t.split("\n")) + piece("")


def cases():
    for kind in KINDS:
        for text in TEXTS:
            yield kind, "WriteHtml", text, block(kind, text, "")
            yield kind, "WriteHtml class k", text, block(kind, text, "k")
            yield kind, "AppendHtmlParagraph", text, paragraph(kind, text)
            yield kind, "WriteHtmlCellText", text, cell(kind, text)
            if kind != "CBericht_Textdef":
                yield kind, "AppendHtmlInline", text, inline(kind, text)
            yield kind, "AppendRtf", text, rtf(kind, text, 0)
            yield kind, "AppendRtf text indent 2", text, rtf(kind, text, 2)
            yield kind, "AppendLatex", text, latex(kind, text)
            yield kind, "AppendTextLines", text, lines(kind, text)


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(folder, "outputs.txt"), "w", encoding="utf-8", newline="\n") as out:
        out.write("# Made by make_outputs.py beside it. Kind, output, text, result; pieces in « »,\n")
        out.write("# sink calls as block«…» and text«…», one «…» per plain-text line, ␊ = LF, ␍ = CR.\n")
        for case in cases():
            kind, output, text, result = case
            out.write("\t".join([kind, output, shown(text), result]) + "\n")


main()
