#pragma once
// An object array with a record version, kept for archives that hold one. It does not
// own its elements: destroying it frees the array only.

#include "platform/Arrays.h"

#include <memory>

class CStringTable : public CObArray
{
    DECLARE_SERIAL(CStringTable)
public:
    CStringTable() = default;

    // Image of version 1: LONG version, then the array (count, each element as an
    // object). A version without a layout throws CArchiveException (badSchema) both
    // ways; loading then leaves the table as it was. After a load from a file (an
    // archive not named ".") the after-load step runs.
    void Serialize(CArchive& ar) override;
    // Sets the current version to 1.
    virtual void AfterLoad();
    // A new table read back from this one's image, holding new elements read back from
    // theirs; the caller owns the table and the elements.
    virtual std::unique_ptr<CStringTable> Clone() const;

    int GetVersion() const { return m_nVersion; }
    int GetStoreVersion() const { return m_nStoreVersion; }
    void SetStoreVersion(int nStoreVersion) { m_nStoreVersion = nStoreVersion; }

private:
    int m_nVersion = 1;
    int m_nStoreVersion = 1;
};
