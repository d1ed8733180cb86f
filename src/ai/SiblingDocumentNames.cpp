/*
 * Builds a list of cleaned document names from one folder. The walk hands each document to the
 * filter, which strips dates and separators, drops default and repeated names and appends to the
 * shared list; only after the walk are the last entries picked and formatted.
 */
#include "ai/SiblingDocumentNames.h"

#include "documents/DocumentServices.h"
#include "documents/Dokumentendatei.h"
#include "folders/FolderHelpers.h"
#include "folders/Ordner.h"

#include <algorithm>

namespace
{
constexpr INT_PTR MaxNames = 12;
constexpr int MaxNameLength = 80;

bool IsDigit(wchar_t ch)
{
    return ch >= L'0' && ch <= L'9';
}

// Matches the shape 00.00.0000 without checking the numbers, so 99.99.9999 passes; the caller
// guarantees ten characters from pos.
bool IsDateAt(const CString& text, int pos)
{
    for (int k = 0; k < 10; ++k)
    {
        const wchar_t ch = text[pos + k];
        if (k == 2 || k == 5 ? ch != L'.' : !IsDigit(ch))
            return false;
    }
    return true;
}

void RemoveDates(CString& text)
{
    if (text.GetLength() < 10)
        return;
    int pos = 0;
    while (text.GetLength() - pos >= 10)
    {
        // pos stays after a deletion, since the following text has moved up to it and may itself
        // start with a date.
        if (IsDateAt(text, pos))
            text.Delete(pos, 10);
        else
            ++pos;
    }
}

// "Bild12" and "2024" count; "Bild" alone and "Bild 12" do not, for the rest must be digits only
// and not empty.
bool IsNumberedDefaultName(const CString& name)
{
    CString rest = name;
    if (name.Left(4).CompareNoCase(L"Bild") == 0)
        rest = name.Mid(4);
    if (rest.IsEmpty())
        return false;
    for (int k = 0; k < rest.GetLength(); ++k)
        if (!IsDigit(rest[k]))
            return false;
    return true;
}
} // namespace

bool AddSiblingDocumentName(CTreeEntry* pExcluded, COrdner* pFolder, CStringArray& list,
                            CDokumentendatei* pDocument)
{
    if (pDocument == pExcluded || ForEachParentOrdner(pDocument) != pFolder)
        return true;
    CString name = pDocument->GetBezeichnung();
    RemoveDates(name);
    while (name.Find(L"  ") >= 0)
        name.Replace(L"  ", L" ");
    name.TrimRight();
    name.TrimLeft();
    // "Brief - 01.02.2024" has become "Brief -" by now and ends as "Brief".
    name.TrimRight(L" -,;:");
    name.TrimRight();
    name.TrimLeft();
    if (name.IsEmpty() || IsNumberedDefaultName(name))
        return true;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list[i].CompareNoCase(name) == 0)
            return true;
    list.Add(name);
    return true;
}

CString CollectSiblingDocumentNames(CTreeEntry* pRecord, CTreeEntry* pExcluded)
{
    COrdner* pFolder = ForEachParentOrdner(pRecord);
    if (pFolder == nullptr)
        return CString();
    CStringArray names;
    ForEachDokumentendatei(pFolder, [&](CDokumentendatei* pDocument)
                           { return AddSiblingDocumentName(pExcluded, pFolder, names, pDocument); });
    CString result;
    // With 15 names the loop runs from 3 to 14; max keeps the start at 0 for shorter lists.
    for (INT_PTR i = std::max<INT_PTR>(0, names.GetSize() - MaxNames); i < names.GetSize(); ++i)
        result += L"- " + names[i].Left(MaxNameLength) + L"\r\n";
    return result;
}
