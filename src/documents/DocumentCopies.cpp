/*
 * Copies document files into a directory under names made from their record fields, and finds free
 * names for numbered version copies. Both copy commands use a CopyRun, which provides the
 * directory, copies file by file and reports once in Finish. A failed file does not stop the ones
 * after it.
 */
#include "documents/DocumentCopies.h"

#include "documents/Dokumentendatei.h"
#include "foundation/system/files/FileOperation.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/html/IdentifierTexts.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "model/ErrorWindow.h"

namespace
{
// Collects the copies of one command: the first failure is the one shown.
class CopyRun
{
public:
    explicit CopyRun(const CDirectory& target) : m_Directory(target.GetPathWithoutBackslash()) {}

    BOOL EnsureDirectory() const { return PathExists(m_Directory) || m_Directory.Create(); }

    // The source under name + extension in lower case, at the first free name.
    void Copy(const CString& source, const CString& name, CString extension)
    {
        extension.MakeLower();
        CString target = BuildFilename(m_Directory, name + extension);
        // The plain name counts as the first, so numbering starts at 2: with a.pdf and a_2.pdf
        // present the copy becomes a_3.pdf.
        for (int n = 2; PathExists(target); ++n)
            target = BuildFilename(m_Directory, name + L"_" + IntToStr(n) + extension);
        CFileOperation operation;
        // Copy stands first in the condition, so it is still tried after an earlier file has
        // failed.
        if (!operation.Copy(source, target) && m_Failure.IsEmpty())
            m_Failure = L"Die Datei \"" + source + L"\" konnte nicht nach \"" + target + L"\" kopiert werden.\n" +
                        operation.GetErrorString();
    }

    int Finish() const
    {
        if (m_Failure.IsEmpty())
            return 1;
        ShowErrorWindow(m_Failure, CString());
        return 0;
    }

private:
    CDirectory m_Directory;
    CString m_Failure;
};

CString ExtensionOf(CDokumentendatei& document)
{
    return GetExtension(document.GetFilePath());
}

void CopyWithFollowPages(CopyRun& run, CDokumentendatei& document)
{
    const CString name = ReadableDocumentName(document);
    if (!document.HasFollowPages())
    {
        run.Copy(document.GetFilePath(), name, ExtensionOf(document));
        return;
    }
    run.Copy(document.GetFilePath(), name + L"_01", ExtensionOf(document));
    CObArray* pPages = document.GetFolgeseiten();
    // The main file has taken 01, so index 0 becomes _02 and index 8 becomes _10. An entry that is
    // no document is skipped and its number stays unused.
    for (INT_PTR i = 0; i < pPages->GetSize(); ++i)
    {
        auto* pPage = DYNAMIC_DOWNCAST(CDokumentendatei, pPages->GetAt(i));
        if (pPage != nullptr)
            run.Copy(pPage->GetFilePath(), name + L"_" + IntStr(static_cast<int>(i) + 2, 2), ExtensionOf(*pPage));
    }
}
} // namespace

CString ReadableDocumentName(CDokumentendatei& document)
{
    CString name = document.GetBezeichnung();
    if (!document.GetKeywort().IsEmpty())
        name += L" " + document.GetKeywort();
    // Converted after joining, so the added blank is replaced too.
    return BezeichnerStr(name);
}

int CopyDocumentToDirectory(CTreeEntry* pEntry, const CDirectory& target, BOOL copyCompletely)
{
    CopyRun run(target);
    if (!run.EnsureDirectory())
        return 0;
    // The directory has been made by now, even if the entry turns out to be no document.
    auto* pDocument = DYNAMIC_DOWNCAST(CDokumentendatei, pEntry);
    if (pDocument == nullptr)
        return 0;
    if (copyCompletely)
    {
        // A parent that is itself a document marks the entry as a follow page, and the copy starts
        // from that parent.
        if (auto* pMain = DYNAMIC_DOWNCAST(CDokumentendatei, pDocument->GetParent()))
            pDocument = pMain;
        CopyWithFollowPages(run, *pDocument);
    }
    else
        run.Copy(pDocument->GetFilePath(), ReadableDocumentName(*pDocument), ExtensionOf(*pDocument));
    return run.Finish();
}

int CopyDocumentWithFollowPages(CDokumentendatei* pDocument, const CDirectory& target)
{
    CopyRun run(target);
    if (!run.EnsureDirectory() || pDocument == nullptr)
        return 0;
    CopyWithFollowPages(run, *pDocument);
    return run.Finish();
}

CString VersionCopyPath(const CString& filePath, int number)
{
    CString drive, folder, title, extension;
    SplitPath(filePath, drive, folder, title, extension);
    // The number goes behind the extension: /a/scan.pdf with 7 gives /a/scan.pdf_0007.
    return drive + folder + title + extension + L"_" + IntStr(number, 4);
}

CString NextVersionCopyPath(const CString& filePath)
{
    // Has no upper limit and ends at the first free number: with _0001 and _0003 taken it returns
    // _0002.
    for (int n = 1;; ++n)
    {
        const CString candidate = VersionCopyPath(filePath, n);
        if (!PathExists(candidate))
            return candidate;
    }
}
