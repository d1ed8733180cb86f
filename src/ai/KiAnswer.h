#pragma once
// An answer of the language model in the one shape the document fields are read from:
// description, file-name suggestion, date, then the summary with a task on a line of
// its own. The labelled form the chat prompt asks for and an answer collapsed into one
// line are brought into that shape; any other answer passes as positional lines.

#include "platform/Arrays.h"
#include "platform/CString.h"

// Carriage returns, "**" and backticks removed, trimmed; then the labelled or one-line
// form turned positional.
CString SplitKiAnswer(const CString& answer);

// The lines between line feeds as the answer's fields: a line beginning with a double
// quote runs to the closing quote, line feeds included.
void SplitKiAnswerLines(const CString& text, CStringArray& lines);

// The four texts the preview shows: lines 1 to 3 of the split answer (empty when
// missing) and the summary of lines 4 and following, each followed by CR LF.
struct KiPreviewTexts
{
    CString description;
    CString fileName;
    CString date;
    CString summary;
};
KiPreviewTexts KiPreviewTextsOf(const CString& answer);
