/*
 * Holds the fixed German instructions and joins them with a document's text and the names of its
 * neighbours. OllamaAnalyseDocument keeps instruction and document apart, as system text and
 * prompt of one request, while BuildKiChatPrompt puts both into a single text to be pasted. In
 * both, the names of other documents come with their hint directly after the instruction and are
 * left out when blank. The constants are UTF-8 bytes, so they go to the server as they are but
 * must be widened before they join a CString.
 */
#include "ai/KiPrompts.h"

#include "ai/OllamaClient.h"
#include "ai/OllamaText.h"

#include <string>

// Stored as UTF-8 and sent byte for byte; single line feeds, no final line break.
const char KiSystemPrompt[] =
    "Du bist ein Dokumenten-Analyse-Assistent. Deine Aufgabe ist es, deutsche Texte zu analysieren.\n"
    "Halte dich STRIKT an folgendes Ausgabeformat:\n"
    "\n"
    "Zeile 1: Eine einzeilige, kurze Beschreibung des Dokumentinhalts. Beschränke die Zeichenanzahl auf 60 "
    "Zeichen. Nenne in dieser Zeile kein Datum, denn das Datum steht in Zeile 3.\n"
    "Zeile 2: Ein kurzer, prägnanter Dateiname (ohne Endung), der den Inhalt beschreibt. Keine Sonderzeichen "
    "wie / oder \\.\n"
    "Zeile 3: Das Datum des Dokuments im Format DD.MM.YYYY. Wenn KEIN Datum im Text steht, lass diese Zeile "
    "komplett leer.\n"
    "Zeile 4: Eine Zusammenfassung des Inhalts. Im unteren Bereich befindet sich oft eine Bankverbindung, "
    "dann zeige Kontoinhaber, Bankname und IBAN. Kontoinhaber ist meistens der Absender.\n"
    "Ende: Wenn eine konkrete Handlungsaufforderung oder Aufgabe im Text steht, schreibe am Ende in einer "
    "neuen Zeile: \"Aufgabe: [Die Aufgabe]\". Wenn keine Aufgabe existiert, schreibe nichts.\n"
    "Antworte ausschließlich mit diesen Zeilen. Keine Einleitung, kein Markdown. Keine doppelten "
    "Zeilenumbrüche verwenden.";

// Asks for a label at the start of each line, where the system prompt tells the lines apart by
// their number. The two texts describe the same details, so a change to one usually concerns the
// other.
const char KiChatInstruction[] =
    "Du bist ein Dokumenten-Analyse-Assistent. Analysiere den unten stehenden deutschen Dokumenttext.\n"
    "Antworte ausschließlich in genau diesem Format. Jede Angabe steht in einer EIGENEN ZEILE und beginnt "
    "mit der angegebenen Bezeichnung. Keine Einleitung, kein Markdown, keine Aufzählungszeichen. Gib die "
    "Antwort als Codeblock aus, damit die Zeilenumbrüche erhalten bleiben.\n"
    "\n"
    "Beschreibung: <einzeilige, kurze Beschreibung des Dokumentinhalts, höchstens 60 Zeichen, ohne Datum, da "
    "das Datum eine eigene Zeile hat>\n"
    "Dateiname: <kurzer, prägnanter Dateiname ohne Endung, ohne Leerzeichen und ohne Sonderzeichen wie / "
    "oder \\>\n"
    "Datum: <Datum des Dokuments im Format DD.MM.YYYY; wenn kein Datum im Text steht, leer lassen>\n"
    "Zusammenfassung: <Zusammenfassung des Inhalts; falls eine Bankverbindung vorhanden ist, nenne "
    "Kontoinhaber, Bankname und IBAN>\n"
    "Aufgabe: <nur wenn der Text eine konkrete Handlungsaufforderung enthält, sonst diese Zeile weglassen>";

const char KiSiblingHint[] = "\n\n"
                             "Bisherige Benennungen anderer Dokumente in diesem Ordner. Benenne dieses "
                             "Dokument (Beschreibung und Dateiname) nach Möglichkeit im gleichen Format und "
                             "Stil, damit alle Benennungen einheitlich bleiben, sofern das zum Inhalt passt:";

bool OllamaAnalyseDocument(const CString& text, const CString& model, CString& answer, CString& error,
                           const CString& siblingNames)
{
    // Trimmed on a copy, so names made only of spaces or line breaks count as none and the hint is
    // not sent without a list behind it.
    CString names = siblingNames;
    names.Trim();
    // A local string, because the pointer from c_str() has to stay valid until OllamaGenerate
    // returns.
    std::string systemText = KiSystemPrompt;
    if (!names.IsEmpty())
        systemText += std::string(KiSiblingHint) + "\n" + WideToUtf8(names);
    return OllamaGenerate(text, systemText.c_str(), model, answer, error);
}

CString BuildKiChatPrompt(const CString& documentText, const CString& siblingNames)
{
    CString prompt = Utf8ToWide(KiChatInstruction);
    CString names = siblingNames;
    names.Trim();
    if (!names.IsEmpty())
        prompt += Utf8ToWide(KiSiblingHint) + L"\r\n" + names;
    // Unlike OllamaGenerate, this does not reject a blank document: the prompt then simply ends
    // after the "Dokumenttext:" heading.
    CString text = documentText;
    text.Trim();
    return prompt + L"\r\n\r\nDokumenttext:\r\n\r\n" + text;
}
