#pragma once
// Writing an answer of the language model into a document record: the choice of the
// preview dialog, and the quick path of "KI-Daten übernehmen" that takes the ".ki" side
// file or the clipboard's text without a dialog. Both write under one modify scope, so
// only a real change reaches the views, and then update the document's open form. The
// date of an answer is read as day, month, year ("01.02.2024" is the 1st of February),
// the form the prompts ask for, whatever the user's locale.

#include "platform/CString.h"

#include <functional>

class CDokumentendatei;

enum KiPreviewMode
{
    KiPreviewNone = 0,
    KiPreviewOverwrite = 1, // "Alle übernehmen"
    KiPreviewFillEmpty = 2, // "Nur leere Felder füllen"
};

// Overwrite: every non-empty text replaces its field. Fill empty: only a designation or
// comment empty after trimming is filled, the date only while the document has none.
// A date the date rules do not accept is skipped without a message.
void ApplyKiPreviewChoice(CDokumentendatei& document, int mode, const CString& description,
                          const CString& date, const CString& summary);

// The answer beside the document's file path, else beside its sanitised path, read as
// the side file is written; only when neither file exists, the clipboard's text. False
// when an existing file cannot be read (the clipboard is then not tried) or there is no
// text at all.
bool ReadKiData(CDokumentendatei& document, CString& text);

// The text must already be positional: line 1 the designation ("_" as blanks), line 3 a
// date, lines 4 and following the comment, which is always written. An invalid date
// warns and changes nothing.
void ApplyKiDataFromFileOrClipboard(CDokumentendatei& document);

// The document's open form is handed its new designation, date and comment; the window
// side installs it, without one nothing happens.
using OpenDocumentFormUpdate = std::function<void(CDokumentendatei& document)>;
void SetOpenDocumentFormUpdate(OpenDocumentFormUpdate update);
