/*
 * Wraps a record's fields in a fixed sequence of version, note, fields and children, so that
 * storing and loading meet the parts in the same order. The store version decides which layout is
 * written, while loading follows the version found in the archive. The text accessors reach both
 * versions under names built from the record's type.
 */
#include "model/RecordArchiveFrame.h"

#include "foundation/system/objects/ArchiveVersion.h"
#include "foundation/system/program/StartFlags.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "model/DataNote.h"
#include "model/TreeEntry.h"

namespace
{
// A clone archive copies one record's own fields; its children stay out.
int WithChildren(const CArchive& ar)
{
    // The archive's file name is the only mark of a clone: "." gives 0, any other name gives 1.
    return ar.m_strFileName != L"." ? 1 : 0;
}
} // namespace

RecordArchiveFrame::RecordArchiveFrame(int newestVersion) : RecordArchiveFrame(newestVersion, newestVersion) {}

RecordArchiveFrame::RecordArchiveFrame(int newestVersion, int currentVersion)
    : RecordArchiveFrame(newestVersion, currentVersion, 1)
{
}

RecordArchiveFrame::RecordArchiveFrame(int newestVersion, int currentVersion, int firstLayoutWithNote)
    : m_NewestVersion(newestVersion), m_FirstLayoutWithNote(firstLayoutWithNote),
      m_CurrentVersion(currentVersion), m_StoreVersion(newestVersion)
{
}

void RecordArchiveFrame::Serialize(CTreeEntry& record, CArchive& ar, const FieldLayout& fields,
                                   const ChildArrays& children)
{
    if (ar.IsStoring())
    {
        record.CheckDataNote();
        ar << m_StoreVersion;
        // Loading tests the same condition on the version it read, so both directions agree on
        // whether a note object follows the version.
        if (LayoutHasNote(m_StoreVersion))
            ar.WriteObject(record.GetDataNote());
        fields(ar, m_StoreVersion);
        if (children)
            children(ar, m_StoreVersion, WithChildren(ar));
        return;
    }
    // Without this, loading a layout that has no note would leave the record with its former one.
    record.SetDataNote(nullptr);
    int version = 0;
    ar >> version;
    // With newest version 3, a stored 0 or 4 throws here, before the store version changes; the
    // old note is already dropped by then.
    if (version < 1 || version > m_NewestVersion)
        ThrowUnknownArchiveVersion(ar);
    if (ar.m_strFileName == L".")
        record.OnCloneLoading();
    // Records written in an older layout stay in that layout when the program was
    // started to keep stored versions, so files shared with older installs stay readable.
    if (NoUpdateMode)
        m_StoreVersion = version;
    // The record owns its note: only a note made new for it, never one another record has.
    if (LayoutHasNote(version))
        record.SetDataNote(static_cast<CDataNote*>(ar.ReadOwnedObject(RUNTIME_CLASS(CDataNote))));
    // The version just read is passed, not m_StoreVersion: a new frame with newest version 3 that
    // loads layout 2 outside NoUpdateMode keeps store version 3, so the next storing writes layout
    // 3.
    fields(ar, version);
    if (children)
        children(ar, version, WithChildren(ar));
}

int RecordArchiveFrame::GetCurrentVersion() const
{
    return m_CurrentVersion;
}

int RecordArchiveFrame::GetStoreVersion() const
{
    return m_StoreVersion;
}

int RecordArchiveFrame::SetStoreVersion(int version)
{
    // With newest version 3 only 1 to 3 pass, the same range that loading accepts.
    if (version < 1 || version > m_NewestVersion)
        return 0;
    m_StoreVersion = version;
    return 1;
}

std::optional<CString> RecordArchiveFrame::GetFieldText(CTreeEntry& record, const CString& fieldName) const
{
    const CString typeName = record.GetTypeName();
    if (fieldName == L"CurrentVersion_" + typeName)
        return IntToStr(m_CurrentVersion);
    if (fieldName == L"StoreVersion_" + typeName)
        return IntToStr(m_StoreVersion);
    if (fieldName == L"DataNoteId")
    {
        const CDataNote* note = record.GetDataNote();
        return note != nullptr ? IntToStr(note->GetId()) : CString(L"-");
    }
    return std::nullopt;
}

std::optional<int> RecordArchiveFrame::SetFieldText(CTreeEntry& record, const CString& fieldName,
                                                    const CString& value)
{
    const CString typeName = record.GetTypeName();
    if (fieldName == L"CurrentVersion_" + typeName)
    {
        // No range check is needed here because Serialize does not use this value; the store
        // version selects a layout and therefore goes through SetStoreVersion.
        m_CurrentVersion = StrToInt(value);
        return 1;
    }
    if (fieldName == L"StoreVersion_" + typeName)
        return SetStoreVersion(StrToInt(value));
    return std::nullopt;
}
