// The kit's identity, its fields by name and its stored image.

#include "forms/DefinitionRecord.h"

#include "forms/ChildListDeletion.h"
#include "foundation/system/jobs/ScopeGuard.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "model/DataNote.h"
#include "platform/Archive.h"
#include "shell/ApplicationImageIndexes.h"

IMPLEMENT_DYNAMIC(CDefinitionRecord, CTreeEntry)

namespace
{
const wchar_t DataNoteIdName[] = L"DataNoteId";
const wchar_t KeyPrefix[] = L"Key ";

// One function serves both directions, so a field cannot be written at one place in the image and
// read at another. The value must be a reference to the member itself, or loading would fill a
// copy.
template <class T> void Exchange(CArchive& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

void SerializeField(CDefinitionRecord& record, const DefinitionField& field, CArchive& ar)
{
    switch (field.kind)
    {
    case DefinitionFieldKind::Text:
        Exchange(ar, field.text(record));
        break;
    case DefinitionFieldKind::Decimal:
        Exchange(ar, field.decimal(record));
        break;
    case DefinitionFieldKind::Int:
    case DefinitionFieldKind::Flag:
        Exchange(ar, field.number(record));
        break;
    }
}

void SetToDefault(CDefinitionRecord& record, const DefinitionField& field)
{
    switch (field.kind)
    {
    case DefinitionFieldKind::Text:
        field.text(record) = field.textDefault;
        break;
    case DefinitionFieldKind::Decimal:
        field.decimal(record) = field.decimalDefault;
        break;
    case DefinitionFieldKind::Int:
    case DefinitionFieldKind::Flag:
        field.number(record) = field.intDefault;
        break;
    }
}
} // namespace

CDefinitionRecord::CDefinitionRecord(int newestVersion) : m_Frame(newestVersion) {}

CDefinitionRecord::CDefinitionRecord(int newestVersion, int currentVersion, int firstLayoutWithNote)
    : m_Frame(newestVersion, currentVersion, firstLayoutWithNote)
{
}

CDefinitionRecord::~CDefinitionRecord()
{
    // The destroy observers hear of the children while they are still there.
    NotifyDestroyed();
    // Walks the slots and not the class table: the derived part of the record is already gone
    // here, and GetClassTable is pure virtual in this class. The "::" picks the free function,
    // which the member of the same name would hide.
    for (CObArray*& pList : m_ChildLists)
        ::DeleteChildList(pList);
}

DefinitionKind CDefinitionRecord::OwnKind() const
{
    return {GetRuntimeClass(), GetClassTable().pConstants};
}

CString CDefinitionRecord::GetTypeName()
{
    return GetClassTable().pConstants->typeName;
}

UINT CDefinitionRecord::GetClipboardFormat()
{
    // The constants hold a pointer to the format, not its value, so each call reads the current
    // one.
    return *GetClassTable().pConstants->pClipboardFormat;
}

CString CDefinitionRecord::GetHelpPage()
{
    return GetClassTable().pConstants->helpPage;
}

int CDefinitionRecord::GetImageIndex()
{
    return ApplicationImageIndex(GetClassTable().pConstants->imageBitmap);
}

CRuntimeClass* CDefinitionRecord::GetFormViewClass()
{
    return GetClassTable().pConstants->pFormClass;
}

// Compares with exact case, and the first match wins. The result points into the class table's own
// vector, so GetClassTable must return a table that lives on, not one rebuilt on each call.
const DefinitionField* CDefinitionRecord::FindField(const CString& displayName) const
{
    for (const DefinitionField& field : GetClassTable().fields)
        if (field.displayName == displayName)
            return &field;
    return nullptr;
}

CString CDefinitionRecord::GetFieldText(const CString& fieldName)
{
    const DefinitionField* pField = FindField(fieldName);
    // The full name is tried first, so a field whose display name itself starts with "Key " wins.
    // Otherwise "Key Name" is looked up as "Name" and answered only if that field was declared
    // with WithKeyName.
    if (pField == nullptr && fieldName.Left(4) == KeyPrefix)
    {
        pField = FindField(fieldName.Mid(4));
        if (pField != nullptr && !pField->keyName)
            pField = nullptr;
    }
    if (pField != nullptr)
    {
        switch (pField->kind)
        {
        case DefinitionFieldKind::Text:
            return pField->text(*this);
        case DefinitionFieldKind::Decimal:
            return DecimalFieldText(pField->decimal(*this));
        case DefinitionFieldKind::Int:
            return IntToStr(pField->number(*this));
        case DefinitionFieldKind::Flag:
            return pField->number(*this) != 0 ? L"Ja" : L"Nein";
        }
    }
    // The frame's version names are no fields of these records.
    if (fieldName == DataNoteIdName)
        return m_Frame.GetFieldText(*this, fieldName).value_or(CString());
    return CString();
}

// Only display names are looked up here. The "Key " names and "DataNoteId", which GetFieldText
// answers, can therefore be read but not set.
int CDefinitionRecord::SetFieldText(const CString& fieldName, const CString& value)
{
    const DefinitionField* pField = FindField(fieldName);
    if (pField == nullptr)
        return 0;
    switch (pField->kind)
    {
    case DefinitionFieldKind::Text:
        pField->text(*this) = value;
        break;
    case DefinitionFieldKind::Decimal:
    {
        // Every "," becomes "." first and the leading number is read, so "1.234,5" is 1.234
        // and not a number with a thousands mark.
        CString number = value;
        number.Replace(L',', L'.');
        pField->decimal(*this) = StringToDouble(number, FALSE);
        break;
    }
    case DefinitionFieldKind::Int:
        pField->number(*this) = StrToInt(value);
        break;
    case DefinitionFieldKind::Flag:
        pField->number(*this) = FlagFromText(value);
        break;
    }
    return 1;
}

// Appends to the array without emptying it first.
void CDefinitionRecord::GetFieldNames(CStringArray& names)
{
    for (const DefinitionField& field : GetClassTable().fields)
        if (field.listed)
            names.Add(field.displayName);
    names.Add(DataNoteIdName);
}

void CDefinitionRecord::ReplacePlaceholders(CString& text)
{
    for (const DefinitionField& field : GetClassTable().fields)
    {
        if (!field.placeholder)
            continue;
        const CString placeholder = L"[" + field.displayName + L"]";
        // Fields take their turn in table order, so with A before B and A's text "[B]", "[A]" ends
        // as B's text even in one round. If instead B's text is "[A]", it stays, because A's turn
        // is over. The limit on rounds also ends the loop for a field whose text contains its own
        // placeholder.
        for (int round = 0; round < PlaceholderRounds() && text.Find(placeholder) >= 0; ++round)
            text.Replace(placeholder, GetFieldText(field.displayName));
    }
}

void CDefinitionRecord::ResetForLoad()
{
    for (const DefinitionField& field : GetClassTable().fields)
        SetToDefault(*this, field);
    // Goes over every slot, not just the lists the class declares; a list not made is left as it
    // is.
    for (int list = 0; list < MaxChildLists; ++list)
        DeleteChildList(list);
    SetDataNote(nullptr);
}

void CDefinitionRecord::Serialize(CArchive& ar)
{
    const int lastWithListInFields = GetClassTable().lastLayoutWithListInFields;
    // With lastLayoutWithListInFields 3, layout 3 holds the list among the fields, layout 4 holds
    // none, and from 5 on the lists follow the fields. A record set to layout 4 that has children
    // is therefore written in 5. The call made by StoreInLayout does not come back in here, since
    // the store version is then 5 and no longer 4.
    if (lastWithListInFields > 0 && ar.IsStoring() && GetStoreVersion() == lastWithListInFields + 1 &&
        m_ChildLists[0] != nullptr && m_ChildLists[0]->GetSize() > 0)
    {
        StoreInLayout(ar, lastWithListInFields + 2);
        return;
    }
    const auto fields = [this](CArchive& archive, int version)
    {
        // A file's image replaces the record; the note the frame has just read stays.
        if (archive.IsLoading() && archive.m_strFileName != L".")
        {
            // The pointer is cleared directly, not through SetDataNote, because ResetForLoad ends
            // with SetDataNote(nullptr) and would delete the note just read. The reset must also
            // come before SerializeFields, or it would wipe the loaded values.
            CDataNote* pNote = m_DataNote;
            m_DataNote = nullptr;
            ResetForLoad();
            SetDataNote(pNote);
        }
        SerializeFields(archive, version);
    };
    const auto lists = [this](CArchive& archive, int version, int withChildren)
    { SerializeChildLists(archive, version, withChildren); };
    m_Frame.Serialize(*this, ar, fields, lists);
}

void CDefinitionRecord::StoreInLayout(CArchive& ar, int version)
{
    const int storeVersion = GetStoreVersion();
    // The guard puts the old store version back when the scope ends, also when writing throws, so
    // the record does not stay in the borrowed layout.
    const CScopeGuard keepLayout([this, version] { SetStoreVersion(version); },
                                 [this, storeVersion] { SetStoreVersion(storeVersion); });
    // The qualified name bypasses virtual dispatch, so an override of Serialize that calls
    // StoreInLayout is not entered again.
    CDefinitionRecord::Serialize(ar);
}

void CDefinitionRecord::SerializeFields(CArchive& ar, int version)
{
    // A field newer than the layout is neither written nor read. After a file load it holds the
    // default set by ResetForLoad; in a clone it keeps the value it had. Changing the table's
    // order or a firstVersion changes the image of existing layouts.
    for (const DefinitionField& field : GetClassTable().fields)
        if (field.firstVersion <= version)
            SerializeField(*this, field, ar);
    // For a class without such early layouts the limit is 0, so every version from 1 up returns
    // here.
    if (version > GetClassTable().lastLayoutWithListInFields)
        return;
    if (ar.IsStoring())
    {
        WriteChildArray(ar, m_ChildLists[0], 1);
        return;
    }
    // The list read takes the place of the one the record had, in a clone too.
    DeleteChildList(0);
    ReadChildArray(ar, m_ChildLists[0], 1);
}

void CDefinitionRecord::SerializeChildLists(CArchive& ar, int version, int withChildren)
{
    const int lastWithListInFields = GetClassTable().lastLayoutWithListInFields;
    // Up to the limit the list has already gone with the fields, and the layout right after it has
    // none. Handling lists here for those versions would put the archive out of step.
    if (lastWithListInFields > 0 && version <= lastWithListInFields + 1)
        return;
    // Bounded by both the table and the slots. The lists carry no caption in the image, so their
    // order in the table decides which slot each one is read into.
    for (size_t list = 0; list < GetClassTable().childLists.size() && list < m_ChildLists.size(); ++list)
    {
        if (ar.IsStoring())
            WriteChildArray(ar, m_ChildLists[list], withChildren);
        else
            ReadChildArray(ar, m_ChildLists[list], withChildren);
    }
}
