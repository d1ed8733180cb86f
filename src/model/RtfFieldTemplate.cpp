/*
 * Turns an RTF template into text by replacing one placeholder name per round of a loop, in all
 * its occurrences at once. Each round cuts out the raw name, cleans it with RtfFieldName, asks the
 * lookup, and puts the answer back through RtfFieldValue. Because every round searches the changed
 * text from its start, placeholders inside values are found too. Names to be kept are disguised
 * with percent marks, which hide them from the search until the loop is over.
 */
#include "model/RtfFieldTemplate.h"

#include <map>
#include <string>

namespace
{
struct RtfEscape
{
    const wchar_t* escape;
    const wchar_t* character;
};

// The order in which escapes in placeholder names are read.
constexpr RtfEscape NameEscapes[] = {
    {L"\\'df", L"ß"}, {L"\\'fc", L"ü"}, {L"\\'e4", L"ä"}, {L"\\'f6", L"ö"},
    {L"\\'c4", L"Ä"}, {L"\\'dc", L"Ü"}, {L"\\'d6", L"Ö"},
};

// The order in which values are escaped.
constexpr RtfEscape ValueEscapes[] = {
    {L"\\'e4", L"ä"}, {L"\\'fc", L"ü"}, {L"\\'f6", L"ö"}, {L"\\'c4", L"Ä"},
    {L"\\'dc", L"Ü"}, {L"\\'d6", L"Ö"}, {L"\\'df", L"ß"},
};

// A placeholder may be filled this often in one call; the next fill removes it.
constexpr int MaxFillsOfOnePlaceholder = 16;

void RemoveControlWords(CString& name)
{
    for (int backslash = name.Find(L'\\'); backslash >= 0; backslash = name.Find(L'\\', backslash))
    {
        // The blank stays in the name, so "a\b0 b" becomes "a b"; without a blank the rest of the
        // name goes.
        const int blank = name.Find(L' ', backslash);
        name.Delete(backslash, (blank >= 0 ? blank : name.GetLength()) - backslash);
    }
}

void CollapseBlankRuns(CString& name)
{
    // One pass only halves a run: five blanks become three, then two, then one.
    while (name.Replace(L"  ", L" ") > 0)
    {
    }
}

void FinishMarkedPlaceholders(CString& text)
{
    text.Replace(L"%<%", L"<<");
    text.Replace(L"%>%", L">>");
}
} // namespace

CString RtfFieldName(CString rawName)
{
    rawName.Replace(L'_', L' ');
    // This must run before RemoveControlWords, which would delete an escape such as \'fc up to the
    // next blank, letters of the name included.
    for (const RtfEscape& escape : NameEscapes)
        rawName.Replace(escape.escape, escape.character);
    // With the control words gone no escape is left, so they are read only once.
    RemoveControlWords(rawName);
    CollapseBlankRuns(rawName);
    return rawName;
}

CString RtfFieldValue(CString value)
{
    // The pair goes first; otherwise the later "\n" pass would leave a stray "\r" in the text.
    value.Replace(L"\r\n", L"\\par ");
    for (const RtfEscape& escape : ValueEscapes)
        value.Replace(escape.character, escape.escape);
    value.Replace(L"\n", L"\\par ");
    return value;
}

void FillRtfFieldTemplate(CString& text, int markUnknown, const RtfFieldLookup& lookUp)
{
    std::map<std::wstring, int> fills;
    for (;;)
    {
        // The longer opener is looked for first, since "<<" also matches "<<-" and would make the
        // hyphen part of the name.
        CString opener = L"<<-";
        int start = text.Find(opener);
        if (start < 0)
        {
            opener = L"<<";
            start = text.Find(opener);
        }
        if (start < 0)
            break;
        const int nameStart = start + opener.GetLength();
        const int end = text.Find(L">>", nameStart);
        if (end < 0)
            break;
        const CString raw = text.Mid(nameStart, end - nameStart);

        const CString preset = markUnknown ? CString(UnknownFieldValue) : CString();
        CString value = lookUp(RtfFieldName(raw), preset);
        if (value == UnknownFieldValue)
        {
            // Both spellings are disguised together. The round needs no count, because the
            // occurrence just found no longer matches either opener.
            text.Replace(L"<<-" + raw + L">>", L"%<%-" + raw + L"%>%");
            text.Replace(L"<<" + raw + L">>", L"%<%" + raw + L"%>%");
            continue;
        }
        // The count is of rounds, not occurrences: a value holding its own placeholder is put in
        // 16 times, then replaced by nothing.
        if (++fills[(opener + raw).str()] > MaxFillsOfOnePlaceholder)
            value.Empty();
        const CString rtf = RtfFieldValue(value);
        // The form with "@" has to go first, as the plain replacement would match its front and
        // leave the "@" behind.
        text.Replace(opener + raw + L">>@", rtf.IsEmpty() ? CString() : rtf + L" ");
        text.Replace(opener + raw + L">>", rtf);
    }
    FinishMarkedPlaceholders(text);
}
