/*
 * Fills each line greedily, adding words while the measured text still fits; the caller must set
 * the font on the device context first, since the widths come from it.
 */
#include "platform/wx/TextWrapping.h"

#include <wx/dc.h>
#include <wx/tokenzr.h>

wxArrayString WrapWords(wxDC& dc, const wxString& text, int width)
{
    wxArrayString lines;
    wxString line;
    wxStringTokenizer words(text, wxT(" "));
    while (words.HasMoreTokens())
    {
        const wxString word = words.GetNextToken();
        const wxString longer = line.empty() ? word : line + wxT(" ") + word;
        // The empty check keeps an over-wide first word from putting an empty line before it.
        if (!line.empty() && dc.GetTextExtent(longer).x > width)
        {
            lines.Add(line);
            line = word;
        }
        else
            line = longer;
    }
    if (!line.empty())
        lines.Add(line);
    return lines;
}
