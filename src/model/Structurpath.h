#pragma once
// A path of names from the root of a tree to one record, with two notes, five
// numbers, a text, the record's index in its parent's list and the record itself.

#include "model/DataNote.h"
#include "platform/Arrays.h"
#include "platform/CString.h"

#include <memory>

class CTreeEntry;

class CStructurpath : public CStringArray
{
    DECLARE_SERIAL(CStructurpath)
public:
    CStructurpath();
    ~CStructurpath() override;

    // Layouts 1 to 6; each begins with the version and the names. The notes go in
    // their own layout, not as objects; the record goes as an object (null allowed).
    // Another version fails the load.
    void Serialize(CArchive& ar) override;

    virtual int GetNumber1() const;
    virtual void SetNumber1(int value);
    virtual int GetNumber2() const;
    virtual void SetNumber2(int value);
    virtual int GetNumber3() const;
    virtual void SetNumber3(int value);
    virtual int GetNumber4() const;
    virtual void SetNumber4(int value);
    virtual int GetNumber5() const;
    virtual void SetNumber5(int value);
    virtual CString GetText() const;
    virtual void SetText(const CString& value);
    virtual int GetIndex() const;
    virtual void SetIndex(int value);
    // The path does not own a record it is given.
    virtual CTreeEntry* GetRecord() const;
    virtual void SetRecord(CTreeEntry* pRecord);

    // The last position of the record in its parent's list; -1 for a record that is
    // not live or has no parent list, or that is not in it.
    virtual void UpdateIndex();
    // The numbers, the text and the index become 0 and empty; names, notes, record
    // and store version stay.
    virtual void Reset();
    virtual CStructurpath* Clone() const;

    CDataNote& FirstNote() { return m_Note1; }
    CDataNote& SecondNote() { return m_Note2; }

private:
    CDataNote m_Note1;
    CDataNote m_Note2;
    int m_Number1 = 0;
    int m_Number2 = 0;
    int m_Number3 = 0;
    int m_Number4 = 0;
    int m_Number5 = 0;
    CString m_Text;
    int m_Index = 0;
    CTreeEntry* m_pRecord = nullptr;
    // A record read from an archive belongs to the path that read it.
    std::unique_ptr<CTreeEntry> m_ReadRecord;
    int m_StoreVersion = 6;
};
