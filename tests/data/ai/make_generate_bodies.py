#!/usr/bin/env python3
# Writes the generation request bodies the client must send, byte for byte: model "m",
# the prompt a"b\c, tab, line feed, U+0001 and "ü", once without and once with the
# analysis instruction as the system text. Run it in this folder.
sys_lines = [
"Du bist ein Dokumenten-Analyse-Assistent. Deine Aufgabe ist es, deutsche Texte zu analysieren.",
"Halte dich STRIKT an folgendes Ausgabeformat:",
"",
"Zeile 1: Eine einzeilige, kurze Beschreibung des Dokumentinhalts. Beschränke die Zeichenanzahl auf 60 Zeichen. Nenne in dieser Zeile kein Datum, denn das Datum steht in Zeile 3.",
"Zeile 2: Ein kurzer, prägnanter Dateiname (ohne Endung), der den Inhalt beschreibt. Keine Sonderzeichen wie / oder \\.",
"Zeile 3: Das Datum des Dokuments im Format DD.MM.YYYY. Wenn KEIN Datum im Text steht, lass diese Zeile komplett leer.",
"Zeile 4: Eine Zusammenfassung des Inhalts. Im unteren Bereich befindet sich oft eine Bankverbindung, dann zeige Kontoinhaber, Bankname und IBAN. Kontoinhaber ist meistens der Absender.",
"Ende: Wenn eine konkrete Handlungsaufforderung oder Aufgabe im Text steht, schreibe am Ende in einer neuen Zeile: \"Aufgabe: [Die Aufgabe]\". Wenn keine Aufgabe existiert, schreibe nichts.",
"Antworte ausschließlich mit diesen Zeilen. Keine Einleitung, kein Markdown. Keine doppelten Zeilenumbrüche verwenden.",
]

def escape(data: bytes) -> bytes:
    out = bytearray()
    for b in data:
        special = {0x08: b"\\b", 0x09: b"\\t", 0x0A: b"\\n", 0x0C: b"\\f", 0x0D: b"\\r", 0x22: b'\\"', 0x5C: b"\\\\"}
        if b in special:
            out += special[b]
        elif b < 0x20:
            out += b"\\u%04x" % b
        else:
            out.append(b)
    return bytes(out)


def body(model: str, prompt: str, system: str) -> bytes:
    out = b'{"model":"' + escape(model.encode()) + b'","prompt":"' + escape(prompt.encode()) + b'",'
    if system:
        out += b'"system":"' + escape(system.encode()) + b'",'
    return out + b'"stream":false,"options":{"temperature":0.6,"num_ctx":4096}}'


prompt = 'a"b\\c\t\n\x01\u00fc'
with open("generate_body.json", "wb") as f:
    f.write(body("m", prompt, ""))
with open("generate_body_system.json", "wb") as f:
    f.write(body("m", prompt, "\n".join(sys_lines)))
