/*
 * Answers questions on short texts by looking at their characters alone, and picks one of two
 * texts.
 */
#include "foundation/text/numbers/ValueTexts.h"

#include "foundation/text/casing/CaseConversion.h"

#include <cwchar>

BOOL IsNumber(CString text)
{
    if (text.IsEmpty() || text == L"-")
        return FALSE;
    text.Trim();
    int separators = 0;
    for (wchar_t ch : text.str())
    {
        // wcschr also finds the closing zero of its string, so a zero character inside the text
        // needs its own test.
        if (std::wcschr(L"0123456789+-.,", ch) == nullptr || ch == 0)
            return FALSE;
        if (ch == L'.' || ch == L',')
            ++separators;
    }
    return separators <= 1;
}

BOOL IsYes(CString text)
{
    ToUpper(text);
    return text == L"J" || text == L"JA" || text == L"Y" || text == L"YES" || text == L"1";
}

CString IfStr(int condition, CString textIfTrue, CString textIfFalse)
{
    return condition != 0 ? textIfTrue : textIfFalse;
}
