#pragma once
// What the session server and the two folders share: a name as their one field, and
// their child lists of web records.

#include "web/WebRecord.h"

class CWebFolderRecord : public CWebRecord
{
    DECLARE_DYNAMIC(CWebFolderRecord)
public:
    CString GetName() override;
    virtual void SetName(const CString& name);

protected:
    CWebFolderRecord() = default;

    // The "Name" field of the class table.
    static DefinitionField NameField();
    // TRUE when the list exists and holds a record.
    BOOL ListHasRecords(int list) const;

private:
    CString m_Name;
};
