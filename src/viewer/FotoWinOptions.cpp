/*
 * Gives the default answers that need more than a constant: three file tests built on one
 * extension comparison, and menu hooks that do nothing until a derived class overrides them.
 */
#include "viewer/FotoWinOptions.h"

#include "foundation/system/paths/PathParts.h"

#include <initializer_list>

namespace
{
int ExtensionIsOneOf(CString path, std::initializer_list<const wchar_t*> words)
{
    CString extension = GetExtension(path);
    extension.MakeLower();
    // Without the point, ".DOCX" has become "docx" and has to equal a word as a whole; "docm"
    // matches none of the lists below.
    extension.Remove(L'.');
    for (const wchar_t* word : words)
        if (extension == word)
            return 1;
    return 0;
}
} // namespace

int CFotoWinOptions::IsLibreOfficeFile(CString path)
{
    return ExtensionIsOneOf(path, {L"ods", L"odt", L"doc", L"docx", L"xls", L"xlsx"});
}

int CFotoWinOptions::IsOfficeFile(CString path)
{
    return ExtensionIsOneOf(path, {L"doc", L"docx", L"xls", L"xlsx"});
}

int CFotoWinOptions::IsOutlookMessageFile(CString path)
{
    return ExtensionIsOneOf(path, {L"msg"});
}

void CFotoWinOptions::OnPopupCommand(int nCommandId, CObject* pRecord)
{
    (void)nCommandId;
    (void)pRecord;
}

void CFotoWinOptions::BuildPopupMenu(CMenu& menu, CString fileName, CObject* pRecord)
{
    (void)menu;
    (void)fileName;
    (void)pRecord;
}
