// The value rules' shared fields, answer frame, commands, clipboard, drops and stored image.

#include "import/ImportValueRule.h"

#include "export/ExportKinds.h"
#include "foundation/system/objects/ArchiveVersion.h"
#include "import/ImportColumns.h"
#include "import/ImportKinds.h"
#include "model/DataNote.h"
#include "platform/Archive.h"

IMPLEMENT_DYNAMIC(CImportValueRule, CImportfelderganzung)

namespace
{
constexpr int NewestLayout = 1;
constexpr int BasePartLayout = 1;
// The three commands of a rule that do nothing.
constexpr UINT FirstEmptyCommand = 13003;
constexpr UINT SecondEmptyCommand = 13004;
constexpr UINT ThirdEmptyCommand = 13005;
} // namespace

// NoLayoutWithNote keeps the archive frame from writing the note, because SerializeFields stores
// it in the base part.
CImportValueRule::CImportValueRule()
    : CImportfelderganzung(NewestLayout, NewestLayout, RecordArchiveFrame::NoLayoutWithNote)
{
}

DefinitionClassTable CImportValueRule::RuleTable(const DefinitionClassConstants* pConstants,
                                                 std::vector<DefinitionField> ownFields)
{
    // The shared fields come first and the rule's own are appended. The stored image follows this
    // order, so moving or inserting a field here would make existing layout 1 data read wrongly.
    std::vector<DefinitionField> fields{
        TextField(L"Bezeichnung", &CImportValueRule::m_Bezeichnung).WithKeyName(),
        TextField(L"Spaltenname in Textdatei", &CImportValueRule::m_Spaltenname).WithKeyName(),
        IntField(L"Spalte in Textdatei", &CImportValueRule::m_Spalte, 0).Unlisted()};
    fields.insert(fields.end(), ownFields.begin(), ownFields.end());
    return {
        .pConstants = pConstants,
        .fields = std::move(fields),
        .commands = {ID_DEFINITION_LOESCHEN, ID_DEFINITION_KOPIEREN, ID_DEFINITION_EINFUEGEN,
                     FirstEmptyCommand, SecondEmptyCommand, ThirdEmptyCommand},
        .dataKinds = {NummernkreisKind(), SuchtextKind(), VorzeichenKind()},
        .acceptedChildren = {NummernkreisKind().pClass, SuchtextKind().pClass, VorzeichenKind().pClass},
    };
}

// For a line split into "A" and "B", a rule with column 2 tests "B", one with column 0 answers its
// fallback without a test, and one with column 3 throws.
CString CImportValueRule::ApplyRule(const CStringArray& columns)
{
    if (m_Spalte <= 0)
        return FallbackText();
    // An empty text from the test is still an answer; only an empty optional leads to the
    // fallback.
    const std::optional<CString> delivered = TestColumn(ImportColumnText(columns, m_Spalte));
    return delivered ? *delivered : FallbackText();
}

CString CImportValueRule::GetDisplayName()
{
    return m_Bezeichnung;
}

// Names CDefinitionRecord instead of the direct base CImportfelderganzung, so anything that class
// overrides is passed over. IsVisible, Copy and Paste do the same.
void CImportValueRule::InsertIntoTree(ITreeControl* pTree, HTREEITEM hParentItem, int expand)
{
    CDefinitionRecord::InsertIntoTree(pTree, hParentItem, expand);
}

int CImportValueRule::IsVisible()
{
    return CDefinitionRecord::IsVisible();
}

void CImportValueRule::Copy()
{
    CDefinitionRecord::Copy();
}

void CImportValueRule::Paste()
{
    CDefinitionRecord::Paste();
}

int CImportValueRule::OnUpdateCommand(UINT commandId, CCmdUI* pCmdUI)
{
    // The record's general handling goes first; only a command it leaves unanswered is looked up
    // in the list below.
    if (CDefinitionRecord::OnUpdateCommand(commandId, pCmdUI))
        return 1;
    return EnableListedCommand(commandId, pCmdUI,
                               {13103, 13104, 13105, 13203, 13204, 13205, 13303, 13304, 13305});
}

int CImportValueRule::PasteFromDataObject(COleDataObject* pDataObject, int /*dropEffect*/,
                                          CTreeDocument* /*pDocument*/)
{
    // The loop ends at the first kind that could be inserted, so one drop adds at most one record.
    // The bare kind stands last and gets its turn only after the three rules have failed.
    for (const DefinitionKind& kind :
         {NummernkreisKind(), SuchtextKind(), VorzeichenKind(), ImportfelderganzungKind()})
        if (InsertBehindOfKind(kind, pDataObject, this, true))
            return 1;
    return 0;
}

// Both branches must move the same items in the same order: the base layout number, the note, and
// the note again.
void CImportValueRule::SerializeFields(CArchive& ar, int version)
{
    if (ar.IsStoring())
    {
        ar << BasePartLayout;
        ar.WriteObject(GetDataNote());
        // The archive writes the note a second time as a reference to the first.
        ar.WriteObject(GetDataNote());
    }
    else
    {
        int baseLayout = 0;
        ar >> baseLayout;
        // Checked before the objects are read, since what follows the number is known only for
        // this base layout.
        if (baseLayout != BasePartLayout)
            ThrowUnknownArchiveVersion(ar);
        SetDataNote(static_cast<CDataNote*>(ar.ReadOwnedObject(RUNTIME_CLASS(CDataNote))));
        // Normally a reference to the note just read; a note of its own is dropped.
        CObject* pAgain = ar.ReadObject(RUNTIME_CLASS(CDataNote));
        // The comparison has to come first: the usual second read yields the note this record
        // already holds, and deleting that would leave the record with a dangling pointer.
        if (pAgain != GetDataNote() && ar.TakeIfNew(pAgain))
            delete pAgain;
    }
    // The fields lie behind both notes in the image, so this call stays last for storing and
    // loading alike.
    CDefinitionRecord::SerializeFields(ar, version);
}

CString CImportValueRule::GetBezeichnung() const
{
    return m_Bezeichnung;
}

void CImportValueRule::SetBezeichnung(const CString& designation)
{
    m_Bezeichnung = designation;
}

CString CImportValueRule::GetSpaltenname() const
{
    return m_Spaltenname;
}

void CImportValueRule::SetSpaltenname(const CString& name)
{
    m_Spaltenname = name;
}

int CImportValueRule::GetSpalte() const
{
    return m_Spalte;
}

void CImportValueRule::SetSpalte(int column)
{
    m_Spalte = column;
}
