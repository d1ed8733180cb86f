#!/usr/bin/env python3
# Writes the Markdown renderer's golden pages: for each rule an input "<name>.md" and the
# page "<name>.html" it must give, the fixed head and tail around the body written out
# below by hand. Also "head.html" and "tail.html" alone. Run it in this folder.

HEAD = "".join(line + "\n" for line in [
    "<!DOCTYPE html>",
    "<html>",
    "<head>",
    '<meta charset="utf-8">',
    "<style>",
    "body { font-family: 'Segoe UI', Arial, sans-serif; font-size: 14px; line-height: 1.5; color: #222; margin: 16px; background: #fff; }",
    "h1, h2, h3, h4 { color: #1b365d; margin-top: 14px; margin-bottom: 8px; }",
    "p { margin: 6px 0 10px 0; }",
    "table { border-collapse: collapse; width: 100%; margin: 10px 0 14px 0; font-size: 13.5px; }",
    "th, td { border: 1px solid #cfd8dc; padding: 8px 10px; text-align: left; vertical-align: top; }",
    "th { background-color: #f1f5f9; font-weight: 600; }",
    "tr:nth-child(even) td { background-color: #fafbfc; }",
    "ul, ol { margin: 6px 0 10px 20px; padding-left: 12px; }",
    "li { margin-bottom: 4px; }",
    "code { background: #f4f4f5; padding: 1px 4px; border-radius: 3px; font-family: Consolas, monospace; }",
    "pre { background: #f4f4f5; padding: 10px; border-radius: 4px; overflow-x: auto; }",
    "</style>",
    "</head>",
    "<body>",
])
TAIL = "</body>\n</html>\n"
assert len(HEAD) == 879

PAGES = {
    "fence": (
        "Vorher\n```cpp\n  if (a < b)\n\treturn \"x\" & y;\n```\nNachher\n```\noffen **bleibt**",
        "<p>Vorher</p>\n<pre><code>  if (a &lt; b)\n\treturn &quot;x&quot; &amp; y;\n</code></pre>\n"
        "<p>Nachher</p>\n<pre><code>offen **bleibt**\n</code></pre>\n",
    ),
    "table": (
        "| Name | Betrag |\n|:---|---:|\n| Strom | 12 € | zu viel |\n| Gas |\nDanach",
        "<table>\n<thead><tr><th>Name</th><th>Betrag</th></tr></thead>\n<tbody>\n"
        "<tr><td>Strom</td><td>12 €</td></tr>\n<tr><td>Gas</td><td></td></tr>\n</tbody>\n</table>\n"
        "<p>Danach</p>\n",
    ),
    "headings": (
        "# Eins\n##### Fünf\n####### Sieben\n#direkt\n###   Drei **fett**  ",
        "<h1>Eins</h1>\n<h5>Fünf</h5>\n<p>####### Sieben</p>\n<p>#direkt</p>\n"
        "<h3>Drei <strong>fett</strong></h3>\n",
    ),
    "lists": (
        "- eins\n  * zwei\n3. drei\n10. vier\n- fünf\n\n1. sechs\n1234. kein Punkt\nText",
        "<ul>\n<li>eins</li>\n<li>zwei</li>\n</ul>\n<ol>\n<li>drei</li>\n<li>vier</li>\n</ol>\n"
        "<ul>\n<li>fünf</li>\n</ul>\n<ol>\n<li>sechs</li>\n</ol>\n<p>1234. kein Punkt</p>\n<p>Text</p>\n",
    ),
    "inline": (
        "Code `a **b** <c>` und `offen\n**fett *mit* Sternen** und **offen\n* Leer *x* und *einzeln\n"
        "Zeile *mit Abstand* da",
        "<p>Code <code>a **b** &lt;c&gt;</code> und `offen</p>\n"
        "<p><strong>fett *mit* Sternen</strong> und **offen</p>\n"
        "<ul>\n<li>Leer <em>x</em> und *einzeln</li>\n</ul>\n"
        "<p>Zeile <em>mit Abstand</em> da</p>\n",
    ),
    "links": (
        "[Web](https://example.org/a?b=1&c=2) [alt](http://x.de) [Pfad](C:\\Daten) [ftp](ftp://x) [offen](https://y",
        '<p><a href="https://example.org/a?b=1&amp;c=2" target="_blank">Web</a> '
        '<a href="http://x.de" target="_blank">alt</a> [Pfad](C:\\Daten) [ftp](ftp://x) [offen](https://y</p>\n',
    ),
    "breaks": (
        "a<br>b<br/>c<br />d<BR>e<Br>f<br  />g",
        "<p>a<br>b<br>c<br>d<br>e&lt;Br&gt;f&lt;br  /&gt;g</p>\n",
    ),
    "escaping": (
        "Tom & Jerry's <b>\"Show\"</b> > alles\r\nZweite Zeile\r\n",
        "<p>Tom &amp; Jerry's &lt;b&gt;&quot;Show&quot;&lt;/b&gt; &gt; alles</p>\n<p>Zweite Zeile</p>\n",
    ),
    "trailing_line_feed": (
        "**fett**\n",
        "<p><strong>fett</strong></p>\n",
    ),
}

with open("head.html", "w", encoding="utf-8", newline="") as f:
    f.write(HEAD)
with open("tail.html", "w", encoding="utf-8", newline="") as f:
    f.write(TAIL)
for name, (markdown, body) in PAGES.items():
    with open(name + ".md", "w", encoding="utf-8", newline="") as f:
        f.write(markdown)
    with open(name + ".html", "w", encoding="utf-8", newline="") as f:
        f.write(HEAD + body + TAIL)
