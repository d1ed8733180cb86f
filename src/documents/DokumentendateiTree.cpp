// How a document shows in the project tree and answers for its children: its names,
// its image, its two child lists, pasting onto it and its validity.

#include "documents/Dokumentendatei.h"

#include "documents/CheckToDelete.h"
#include "documents/DokumentendateiClipboard.h"
#include "model/UpWalkVisitors.h"
#include "platform/OleDataObject.h"
#include "shell/ApplicationImageIndexes.h"

namespace
{
// GetTreeImage picks one of these ids, and GetImageIndex turns it into the index the tree shows.
constexpr UINT DokumentBitmap = 12511;
constexpr UINT LoschenBitmap = 12512;
constexpr UINT NochMalUberprufenBitmap = 12513;
constexpr UINT MarkiertBitmap = 12514;
constexpr UINT FileMissingBitmap = 12515;
constexpr UINT HasFollowPagesBitmap = 12516;
constexpr UINT FollowPageBitmap = 12517;
constexpr UINT DocBitmap = 12518;
constexpr UINT PdfBitmap = 12519;
constexpr UINT XlsBitmap = 12520;
constexpr UINT HtmBitmap = 12521;
constexpr UINT MultiPageTiffBitmap = 12522;
constexpr UINT UberpruftBitmap = 12523;

// These names identify the two child lists in both directions, from name to list and from list to
// name, so both lookups must use the same constants.
constexpr const wchar_t* WiedervorlageTypeName = L"Wiedervorlage";
constexpr const wchar_t* FollowPageTypeName = L"Dokumentendatei";
} // namespace

CString CDokumentendatei::GetDisplayName()
{
    CString name = m_Bezeichnung;
    if (m_pFolgeseiten->GetSize() > 0)
    {
        CString pages;
        // The document itself counts as the first page: two follow pages give " (3) ". Since that
        // text ends in a blank and the date brings its own, a document with both shows two blanks
        // between them.
        pages.Format(L" (%d) ", static_cast<int>(m_pFolgeseiten->GetSize()) + 1);
        name += pages;
    }
    if (m_Datumsangabe)
        name += L" " + GetDateText();
    return name;
}

CString CDokumentendatei::GetQualifiedName()
{
    // The visitor gathers the location on its way up through the parents, so the text is only
    // complete after the walk.
    CttOrdnerinfo info;
    AcceptToTop(&info);
    return info.GetInfo() + L", " + m_Bezeichnung;
}

int CDokumentendatei::GetImageIndex()
{
    return ApplicationImageIndex(GetTreeImage());
}

// The order of the tests is the ranking, as the first match wins. The deletion mark hides every
// other state, and the marks a user must act on come before the file's kind. The reviewed image
// comes last, so a reviewed PDF still shows the PDF image.
UINT CDokumentendatei::GetTreeImage()
{
    if (m_Loschen)
        return LoschenBitmap;
    if (m_noch_mal_uberprufen)
        return NochMalUberprufenBitmap;
    if (m_markiert)
        return MarkiertBitmap;
    // This stands before the tests of the name, so a missing "x.pdf" shows as missing and not as a
    // PDF.
    if (!HasFile())
        return FileMissingBitmap;
    if (HasFollowPages())
        return HasFollowPagesBitmap;
    if (IsFollowPage())
        return FollowPageBitmap;
    // Longer extensions (".DOCX", ".HTML", ".XLSX") match as well.
    if (DateinameContains(L".DOC"))
        return DocBitmap;
    if (DateinameContains(L".PDF"))
        return PdfBitmap;
    if (DateinameContains(L".XLS"))
        return XlsBitmap;
    if (DateinameContains(L".HTM"))
        return HtmBitmap;
    if (IsMultiPageTiff())
        return MultiPageTiffBitmap;
    if (m_uberpruft)
        return UberpruftBitmap;
    return DokumentBitmap;
}

CTreeEntry* CDokumentendatei::GetVisiblePredecessor(CObject* pChild)
{
    // The walk over the follow pages keeps the last follow-up when no page comes first.
    CTreeEntry* pPredecessor = nullptr;
    // Follow-ups are searched before follow pages, and pPredecessor is carried from one search
    // into the other. The first follow page thus gets the last visible follow-up as its
    // predecessor.
    if (FindVisiblePredecessor(m_pWiedervorlagen, pChild, pPredecessor))
        return pPredecessor;
    FindVisiblePredecessor(m_pFolgeseiten, pChild, pPredecessor);
    return pPredecessor;
}

// Hands out the document's own list, not a copy, so changes made through it change the record. An
// unknown type name gives null.
CObArray* CDokumentendatei::GetChildArrayByTypeName(const CString& typeName)
{
    if (typeName == WiedervorlageTypeName)
        return m_pWiedervorlagen;
    if (typeName == FollowPageTypeName)
        return m_pFolgeseiten;
    return nullptr;
}

CString CDokumentendatei::GetChildArrayTypeName(CObArray* pArray)
{
    // Lists are told apart by address, not by content. The null test keeps a null argument from
    // matching a member that is itself null.
    if (pArray != nullptr && pArray == m_pWiedervorlagen)
        return WiedervorlageTypeName;
    if (pArray != nullptr && pArray == m_pFolgeseiten)
        return FollowPageTypeName;
    return CString();
}

void CDokumentendatei::OnDeleted()
{
    // The base class goes first, then the references to this document are cleared on the way up,
    // and the folders hear of the change last. The walks need the record's parent to be still
    // reachable.
    CTreeEntry::OnDeleted();
    CttDeleteDocumentReferences references;
    references.SetDocument(this);
    AcceptToTop(&references);
    CttOrdnerChanged changed;
    AcceptToTop(&changed);
}

void CDokumentendatei::NotifyChanged(CObject* pSnapshot)
{
    // A change to the document also counts as a change of the folders above it, so they are told
    // each time.
    CTreeEntry::NotifyChanged(pSnapshot);
    CttOrdnerChanged changed;
    AcceptToTop(&changed);
}

void CDokumentendatei::Paste()
{
    COleDataObject clipboard;
    if (!clipboard.AttachClipboard())
        return;
    // Same order as for a drop: a document behind this one first, a follow-up below it only if
    // that fails. When neither can be read, nothing changes.
    if (!PasteDokumentendateiBehind(&clipboard, this))
        PasteWiedervorlageFirst(&clipboard, this, m_pWiedervorlagen);
    clipboard.Release();
}

// The answer is always yes; the question is used as the occasion to notice a missing file. HasFile
// is asked only while the switch is on, and the check is merely scheduled, so the record is not
// judged in the middle of the caller's query.
int CDokumentendatei::IsVisible()
{
    if (DeletionCheckSwitch && !HasFile())
        ScheduleDeletionCheck(this);
    return 1;
}
