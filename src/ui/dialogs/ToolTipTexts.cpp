/*
 * Loads texts by id and joins the distinct, non-empty ones with line breaks.
 */
#include "ui/dialogs/ToolTipTexts.h"

#include "foundation/text/stringtables/StringTable.h"

#include <algorithm>
#include <vector>

CString JoinToolTipTexts(std::initializer_list<UINT> ids)
{
    std::vector<CString> texts;
    CString joined;
    for (UINT id : ids)
    {
        const CString text = id != 0 ? LoadResString(id) : CString();
        // Compares the loaded texts, so two different ids with the same wording still give one
        // line.
        if (text.IsEmpty() || std::find(texts.begin(), texts.end(), text) != texts.end())
            continue;
        if (!texts.empty())
            joined += L"\n";
        joined += text;
        texts.push_back(text);
    }
    return joined;
}
