#!/usr/bin/env python3
# Writes the viewer's information pages line by line as the program must write them:
# UTF-8 without byte-order mark, each line ending with a line feed.
#   missing_file.htm: "/home/u/Akten/Brief.jpg", which does not exist (no date line).
#   ampersand_path.htm: "/home/u/Akten & Belege/Brief.pdf", changed on "15.03.2026".
import os

HEAD = [
    "<!DOCTYPE html>",
    "<html><head><meta charset=\"utf-8\">",
    "<style>",
    "  * { box-sizing: border-box; }",
    "  html, body { margin: 0; padding: 0; width: 100%; height: 100%; background: #f3f3f3; font-family: 'Segoe UI', system-ui, -apple-system, sans-serif; color: #1b1b1b; }",
    "  body { display: flex; align-items: flex-start; justify-content: center; padding: 28px 20px; }",
    "  .card { width: 100%; max-width: 680px; background: #ffffff; border: 1px solid #e0e0e0; border-radius: 8px; padding: 24px 28px; box-shadow: 0 2px 8px rgba(0,0,0,0.04); }",
    "  .header { display: flex; align-items: center; gap: 12px; margin-bottom: 16px; }",
    "  .badge { width: 32px; height: 32px; border-radius: 50%; background: #fff4ce; color: #9d5d00; display: flex; align-items: center; justify-content: center; font-weight: 600; font-size: 16px; flex-shrink: 0; }",
    "  h1 { margin: 0; font-size: 18px; font-weight: 600; color: #1b1b1b; }",
    "  .path { background: #f6f8fa; border: 1px solid #e5e7eb; border-radius: 6px; padding: 10px 12px; font-family: 'Cascadia Mono', Consolas, monospace; font-size: 12.5px; color: #24292f; word-break: break-all; margin: 0 0 14px 0; }",
    "  .meta { font-size: 13px; color: #4b5563; margin: 0 0 12px 0; }",
    "  .msg { font-size: 13.5px; color: #616161; margin: 0; line-height: 1.5; }",
    "</style></head><body><div class=\"card\">",
]


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace("\"", "&quot;")


def page(path, heading, message, date=None):
    lines = list(HEAD)
    lines.append("  <div class=\"header\"><div class=\"badge\">!</div><h1>" + escape(heading) + "</h1></div>")
    lines.append("  <div class=\"path\">" + escape(path) + "</div>")
    if date is not None:
        lines.append("  <div class=\"meta\"><strong>" + escape("letzte Änderung") + ": " + escape(date) + "</strong></div>")
    lines.append("  <p class=\"msg\">" + escape(message) + "</p>")
    lines.append("</div></body></html>")
    return "".join(line + "\n" for line in lines).encode("utf-8")


here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "missing_file.htm"), "wb") as f:
    f.write(page("/home/u/Akten/Brief.jpg", "Dokument",
                 "Das Dokument existiert nicht. Eventuell wurde es extern gelöscht."))
with open(os.path.join(here, "ampersand_path.htm"), "wb") as f:
    f.write(page("/home/u/Akten & Belege/Brief.pdf", "Dokument",
                 "Das Dokument wird nicht in der Vorschau angezeigt. Sie können es mit einem externen Programm bearbeiten.",
                 "15.03.2026"))
