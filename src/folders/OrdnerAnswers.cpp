// The folder's smaller answers to walks: its mark, its part of the two searches, the
// name chains and the forgetting of a deleted document.

#include "folders/Ordner.h"
#include "folders/SearchResultRows.h"

#include "foundation/system/jobs/JobDoDelete.h"
#include "foundation/text/patterns/MarkerPatterns.h"
#include "foundation/text/patterns/TextMatching.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/ActiveTreeLookups.h"
#include "model/DocumentVisitors.h"
#include "model/TreeDocument.h"
#include "model/UpWalkVisitors.h"
#include "model/ViewHints.h"
#include "options/Options.h"
#include "project/FolderListRows.h"
#include "project/Projekt.h"
#include "project/ReconcileDocuments.h"

namespace
{
// The search's umlaut check.
constexpr int UmlautCheckMode = 2;
constexpr UINT IDS_UMLAUT_IM_PFAD = 12010;

// The hint lives on the stack, so a view may use it only while UpdateAllViews runs. No document
// means no notice.
void SendModifyHint(CTreeDocument* pDocument, CTreeEntry* pEntry)
{
    if (pDocument == nullptr)
        return;
    CTreeModify hint(pEntry, nullptr);
    pDocument->UpdateAllViews(nullptr, kHintEntryModified, &hint);
}

CTreeDocument* OutermostDocument(CTreeEntry* pEntry)
{
    CTreeDocument* pDocument = FindTreeDocument(pEntry);
    return pDocument != nullptr ? GetTopDocument(pDocument) : nullptr;
}
} // namespace

// A missing parent also gives FALSE, as the cast of a null pointer yields null.
BOOL COrdner::IsTopFolder()
{
    return DYNAMIC_DOWNCAST(CProjekt, GetParent()) != nullptr ? TRUE : FALSE;
}

BOOL COrdner::UnselectFolder()
{
    // The copy must be taken before the mark is cleared, as the comparison below needs the old
    // content.
    CTreeEntry* pCopy = Clone();
    MakeCurrent();
    m_markiert = 0;
    if (!IsSameContent(this, pCopy))
    {
        NotifyChanged(pCopy);
        if (CTreeDocument* pDocument = OutermostDocument(this))
        {
            SendModifyHint(pDocument, this);
            pDocument->SetModifiedFlag(TRUE);
        }
        m_modified = 1;
    }
    // NotifyChanged receives the copy as its snapshot, so it can go only now.
    DeleteObjectGuarded(pCopy);
    SendModifyHint(FindTreeDocument(this), this);
    return TRUE;
}

BOOL COrdner::CheckPathUmlauts(CspUpdateSearchInfo& visitor)
{
    if ((g_Options.Getnur_aktuelle_Ordner_anzeigen() && !m_aktuell) || m_Nicht_bei_der_Suche_einbeziehen)
        return FALSE;
    // FindOneOf returns a position, and 0 is a hit: "Übungen" matches at 0, "Akten" gives -1.
    if (visitor.GetMode() == UmlautCheckMode && m_Pfad.FindOneOf(L"äüöÄÜÖß") >= 0)
        AddSearchResultRow(L"", LoadResString(IDS_UMLAUT_IM_PFAD), m_Pfad, L"", this);
    return TRUE;
}

BOOL COrdner::AddToFolderList(CspUpdateSearchInfoFolder& visitor)
{
    if ((g_Options.Getnur_aktuelle_Ordner_anzeigen() && !m_aktuell) || m_Nicht_bei_der_Suche_einbeziehen)
        return FALSE;
    CttOrdnername names;
    // A fresh visitor climbs from this folder and gathers the chain through AppendFolderName. The
    // chain holds directory names, so the designation is tested separately.
    AcceptToTop(&names);
    const CString chain = names.GetNames();
    if (ContainsNoCase(chain, visitor.GetFilter()) || ContainsNoCase(m_Bezeichner, visitor.GetFilter()))
        AddFolderListRow(this, FormatStr2(L"%1 (%2)", GetDisplayName(), chain, false));
    return TRUE;
}

BOOL COrdner::AppendFolderName(CttOrdnername& visitor)
{
    const CString names = visitor.GetNames();
    // The walk goes upwards, so each name is put in front: "c" becomes "b, c" and then "a, b, c".
    visitor.SetNames(names.IsEmpty() ? m_Pfad : m_Pfad + L", " + names);
    return TRUE;
}

BOOL COrdner::AppendFolderInfo(CttOrdnerinfo& visitor)
{
    const CString name = m_Bezeichner.IsEmpty() ? m_Pfad : m_Bezeichner;
    const CString info = visitor.GetInfo();
    visitor.SetInfo(info.IsEmpty() ? name : name + L", " + info);
    return TRUE;
}

BOOL COrdner::RemoveDocumentReference(CttDeleteDocumentReferences& visitor)
{
    // The key is removed by file name, whichever record the map holds under it.
    if (CTreeEntry* pDocument = visitor.GetDocument())
        m_DocumentMap.RemoveKey(DocumentFileKey(pDocument->GetFieldText(L"Dateiname")));
    return TRUE;
}

// Unlike UnselectFolder, this neither calls NotifyChanged nor sets m_modified, so a toggle alone
// queues no save.
void COrdner::ToggleMark()
{
    m_markiert = m_markiert ? 0 : 1;
    SendModifyHint(GetActiveTreeDocument(), this);
}
