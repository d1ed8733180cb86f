/*
 * Derives the texts of a result row from its record or its file. The path comes from a visitor
 * that climbs the tree, the size from the file system, and the clipboard text from the document
 * records alone.
 */
#include "panes/SearchRows.h"

#include "documents/Dokumentendatei.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "model/TreeEntry.h"
#include "model/UpWalkVisitors.h"
#include "platform/File.h"

namespace
{
constexpr int SizeDigits = 12;
} // namespace

CString SearchRowPath(CTreeEntry* pRecord, const CString& file)
{
    CString folder;
    if (pRecord != nullptr)
    {
        CttPfadstring path;
        // The visitor gathers the directories on its way from the record to the top; GetPath has
        // the result only afterwards.
        pRecord->AcceptToTop(&path);
        folder = path.GetPath();
    }
    return BuildFilename(folder, file);
}

CString SearchRowSizeText(const CString& path)
{
    CFileStatus status;
    // An empty text thus means a directory or no readable status, while a file of 0 bytes still
    // gets its digits.
    if (path.IsEmpty() || !CFile::GetStatus(path, status) || (status.m_attribute & CFile::directory) != 0)
        return CString();
    return IntStr(static_cast<int>(status.m_size), SizeDigits);
}

CString BuildSearchListText(const std::vector<CTreeEntry*>& rows)
{
    CString text;
    for (CTreeEntry* pRecord : rows)
    {
        if (pRecord == nullptr || !pRecord->IsKindOf(RUNTIME_CLASS(CDokumentendatei)))
            continue;
        auto* pDocument = static_cast<CDokumentendatei*>(pRecord);
        text += pDocument->GetDisplayName();
        text += L"\t";
        text += pDocument->GetFilePath();
        text += L"\r\n";
    }
    return text;
}
