/*
 * Keeps a report layout's name, font sizes and link to an attached record, and stores them in four
 * versions. A layout that is destroyed or reset for loading sends a deletion notice through its
 * document; AnswerRequest is the receiving end, where a layout drops its attached record if the
 * notice names it. The same method serves the reference index, the chooser and the lookup by name.
 * AcceptToTop leads the upward walk through the attached record before the layout's own parents.
 */
#include "forms/Formularlayout.h"

#include "forms/DefinitionKindOf.h"
#include "forms/RecordProcessingRequests.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/InitReferences.h"
#include "model/ObjectFactory.h"
#include "model/TreeDocument.h"
#include "model/TreeStructureVisitors.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CFormularlayout, CDefinitionRecord, 1)

int g_FormularlayoutDialogPage = 0;

namespace
{
const TreeObjectTypeRegistration<CFormularlayout> registration(L"Formularlayout");

// New layouts start with this version. SerializeFields tests for exactly 4 before it handles the
// attached record, so raising the number alone would drop that record from the stream.
constexpr int newestLayout = 4;
const wchar_t ChooserKey[] = L"FormularlayoutAuswahl";

// Reserved words of layouts 2 and 3: written as 0, skipped when read.
void SerializeReserved(CArchive& ar, int words)
{
    // Each word takes 8 bytes, so the 7 words of version 3 make 56. They must be consumed on
    // reading, or whatever follows in the archive would be read from the wrong position.
    for (int i = 0; i < words; ++i)
    {
        long long reserved = 0;
        if (ar.IsStoring())
            ar << reserved;
        else
            ar >> reserved;
    }
}
} // namespace

CFormularlayout::CFormularlayout() : CDefinitionRecord(newestLayout) {}

CFormularlayout::~CFormularlayout()
{
    // Has to happen in this destructor, while the document can still be reached through the base
    // class.
    TellTreeOfDeletion();
}

const DefinitionClassTable& CFormularlayout::GetClassTable() const
{
    static const DefinitionClassTable table = []
    {
        using L = CFormularlayout;
        const DefinitionKind layout = DefinitionKindOf(RUNTIME_CLASS(CFormularlayout));
        const auto [text, line, bitmap, group, settings] = GetFormLayoutElementKinds();
        return DefinitionClassTable{
            .pConstants = layout.pConstants,
            .fields = {TextField(L"Bezeichnung", &L::m_Bezeichnung).WithKeyName(),
                       DecimalField(L"Schriftgröße", &L::m_Schriftgroesse, 12.0),
                       DecimalField(L"Schriftgröße Überschrift", &L::m_SchriftgroesseUeberschrift, 14.0),
                       DecimalField(L"Schriftgröße Tabelle", &L::m_SchriftgroesseTabelle, 12.0)},
            .childLists = {DefinitionChildList(L"Berichtelement")},
            .commands = {ID_DEFINITION_KOPIEREN, ID_DEFINITION_LOESCHEN, 13002, ID_DEFINITION_EINFUEGEN,
                         13004, 13005, 13006, 13007, 13008},
            .newChildCommands = {{13004, text, 0},
                                 {13005, line, 0},
                                 {13006, bitmap, 0},
                                 {13007, group, 0},
                                 {13008, settings, 0}},
            .pasteChildren = {{text, 0}, {line, 0}, {bitmap, 0}, {group, 0}, {settings, 0}},
            .dropChildren = {{bitmap, 0}, {line, 0}, {text, 0}, {group, 0}, {settings, 0}},
            .dataKinds = {layout, text, line, bitmap, group, settings},
            .childCopies = {{bitmap, 0}, {line, 0}, {text, 0}, {group, 0}, {settings, 0}},
            .acceptedChildren = {layout.pClass, text.pClass, line.pClass, bitmap.pClass, group.pClass,
                                 settings.pClass},
        };
    }();
    return table;
}

void CFormularlayout::TellTreeOfDeletion()
{
    CTreeDocument* pDocument = GetDocument();
    // A layout outside any document has nobody to tell, and a closing document is spared the walk
    // through its tree.
    if (pDocument == nullptr || pDocument->GetClosing())
        return;
    CTreeEntryDeleted notice;
    notice.SetDeletedEntry(this);
    pDocument->AcceptVisitor(&notice);
}

void CFormularlayout::ResetForLoad()
{
    // The notice goes out before the base class resets the record, so the tree hears of it while
    // the layout is still in its old state.
    TellTreeOfDeletion();
    CDefinitionRecord::ResetForLoad();
    m_pAttachedRecord = nullptr;
}

void CFormularlayout::SerializeFields(CArchive& ar, int version)
{
    if (version == 4)
    {
        // A pointer that no longer passes IsValidPtr is stored as null, since WriteObject would
        // otherwise have to work on a dead object.
        if (ar.IsStoring())
            ar.WriteObject(IsValidPtr(m_pAttachedRecord) ? m_pAttachedRecord : nullptr);
        else
            m_pAttachedRecord = static_cast<CTreeEntry*>(ar.ReadObject(RUNTIME_CLASS(CTreeEntry)));
    }
    if (ar.IsStoring())
        ar << m_Bezeichnung;
    else
        ar >> m_Bezeichnung;
    if (version == 2)
        SerializeReserved(ar, 1);
    // Versions 1 and 2 carry no sizes; reading them leaves the three members at the values they
    // had before the call.
    if (version >= 3)
    {
        if (ar.IsStoring())
            ar << m_Schriftgroesse << m_SchriftgroesseUeberschrift << m_SchriftgroesseTabelle;
        else
            ar >> m_Schriftgroesse >> m_SchriftgroesseUeberschrift >> m_SchriftgroesseTabelle;
    }
    if (version == 3)
        SerializeReserved(ar, 7);
}

bool CFormularlayout::AnswerRequest(CSpider* pVisitor)
{
    if (auto* pReferences = EnabledVisitorOfKind<CspInitReferences>(pVisitor))
        pReferences->AddToIndex(this, CspInitReferences::FormLayouts);
    if (auto* pChooser = VisitorOfKind<CReferenzCombobox>(pVisitor))
    {
        // Every layout reached adds its name, so two layouts with the same name give two entries.
        if (pChooser->GetKey() == ChooserKey && pChooser->GetValues() != nullptr)
            pChooser->GetValues()->Add(m_Bezeichnung);
    }
    if (auto* pLookup = EnabledVisitorOfKind<CFormularlayoutLookup>(pVisitor))
    {
        if (pLookup->GetName() == m_Bezeichnung)
            pLookup->Found(this);
    }
    if (auto* pDeleted = VisitorOfKind<CTreeEntryDeleted>(pVisitor))
    {
        // Only the addresses are compared; the deleted record itself is not touched.
        if (pDeleted->GetDeletedEntry() == m_pAttachedRecord)
            m_pAttachedRecord = nullptr;
    }
    return true;
}

int CFormularlayout::AcceptToTop(CToTop* pVisitor)
{
    // The record's return value is dropped, so the walk goes on through the layout whatever the
    // record answers.
    if (m_pAttachedRecord != nullptr && IsValidPtr(m_pAttachedRecord))
        m_pAttachedRecord->AcceptToTop(pVisitor);
    return CDefinitionRecord::AcceptToTop(pVisitor);
}

void CFormularlayout::OnCreated()
{
    CDefinitionRecord::OnCreated();
    g_FormularlayoutDialogPage = 0;
}
