#pragma once
// What the session server and the two folders share: a name as their one field, and
// their child lists of web records.
//
// Stored image: the version, the name, then, from the class's first layout with lists
// on and except in a clone archive, every child list as an object array. The sessions
// folder has that in layout 1. The session server and the users folder store no lists in
// layout 1, so such a record with a child goes out in layout 2, which carries them; one
// without a child, or a copy through a clone archive, is written in layout 1 as before.

#include "web/WebRecord.h"

class CWebFolderRecord : public CWebRecord
{
    DECLARE_DYNAMIC(CWebFolderRecord)
public:
    CString GetName() override;
    virtual void SetName(const CString& name);

    void Serialize(CArchive& ar) override;

protected:
    // The class's layouts run up to its first with child lists.
    explicit CWebFolderRecord(int firstLayoutWithLists);

    void SerializeChildLists(CArchive& ar, int version, int withChildren) override;

    // The "Name" field of the class table.
    static DefinitionField NameField();
    // TRUE when the list exists and holds a record.
    BOOL ListHasRecords(int list) const;

private:
    CString m_Name;
    const int m_FirstLayoutWithLists;
};
