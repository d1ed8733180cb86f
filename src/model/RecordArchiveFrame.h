#pragma once
// The archive frame that every record class's Serialize follows: the layout version,
// the record's note as an object, the class's fields of that layout, then its child
// arrays, which a clone archive (named ".") leaves out. The frame also keeps the
// record's current and store version and answers them and the note's id by name.
// Classes whose early layouts carry no note say from which layout on it is stored.

#include "platform/Archive.h"
#include "platform/CString.h"

#include <climits>
#include <functional>
#include <optional>

class CTreeEntry;

class RecordArchiveFrame
{
public:
    // Writes or reads the class's fields of the given layout; the archive tells which.
    using FieldLayout = std::function<void(CArchive& ar, int version)>;
    // Writes or reads the child arrays of the layout through the record's child-array
    // operations, handing them withChildren (0 in a clone archive).
    using ChildArrays = std::function<void(CArchive& ar, int version, int withChildren)>;

    // The class has layouts 1 to newestVersion and writes the newest after construction;
    // its current version, which is only reported, starts at the newest.
    explicit RecordArchiveFrame(int newestVersion);
    // The same with the start value of the reported current version, which record
    // classes whose stored files carry another value there pass themselves.
    RecordArchiveFrame(int newestVersion, int currentVersion);
    // The same for a class whose layouts before firstLayoutWithNote store no note: those
    // are written and read without it, and a class that keeps its note elsewhere in its
    // fields passes NoLayoutWithNote. The two forms above store it in every layout.
    RecordArchiveFrame(int newestVersion, int currentVersion, int firstLayoutWithNote);

    // No layout of the class has the note after the version.
    static constexpr int NoLayoutWithNote = INT_MAX;
    bool LayoutHasNote(int version) const { return version >= m_FirstLayoutWithNote; }

    // Storing gives the record its note first and writes the store version's layout.
    // Loading drops the note, reads the version, lets the record reset itself for a
    // clone archive and reads that version's layout; while stored versions are kept
    // (NoUpdateMode), the version read becomes the store version. A version without a
    // layout throws the archive's bad-schema exception before anything else is read.
    void Serialize(CTreeEntry& record, CArchive& ar, const FieldLayout& fields,
                   const ChildArrays& children = nullptr);

    int GetCurrentVersion() const;
    int GetStoreVersion() const;
    // Takes only a version the class has a layout for; answers 0, changing nothing,
    // otherwise.
    int SetStoreVersion(int version);

    // "CurrentVersion_" and "StoreVersion_" with the record's type name, and
    // "DataNoteId" ("-" without note); nothing for every other name.
    std::optional<CString> GetFieldText(CTreeEntry& record, const CString& fieldName) const;
    // The answer of SetFieldText for the two version names (the text read as a decimal
    // number); nothing for every other name. The current version is only reported: the
    // layouts the class reads and writes stay those it has.
    std::optional<int> SetFieldText(CTreeEntry& record, const CString& fieldName, const CString& value);

private:
    const int m_NewestVersion;
    const int m_FirstLayoutWithNote;
    int m_CurrentVersion;
    int m_StoreVersion;
};
