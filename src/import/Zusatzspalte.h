#pragma once
// An extra column below an import field: one more column of the same line that the
// field's value gets as a line of its own, behind the prefix. The column name is the
// heading the form offered and serves the form only; a column of 0 or less adds nothing.
//
// Stored image, layout 1: the note as an object, Spaltenname (archive string), Spalte
// (int32), Prefix (archive string). XML: "Spaltenname_in_Textdatei" and "Prefix" as child
// elements when not empty, "Spalte_in_Textdatei" as an attribute when not 0.

#include "forms/DefinitionRecord.h"

class CZusatzspalte : public CDefinitionRecord
{
    DECLARE_SERIAL(CZusatzspalte)
public:
    CZusatzspalte();
    const DefinitionClassTable& GetClassTable() const override;
    // A record read from the data object (RecordFromDataObject, ImportKinds.h).
    static CZusatzspalte* CreateZusatzspalteFromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent);

    // String 10435 "Zusatzspalte", the same for every extra column.
    CString GetDisplayName() override;

    CString GetSpaltenname() const;
    void SetSpaltenname(const CString& name);
    int GetSpalte() const;
    void SetSpalte(int column);
    CString GetPrefix() const;
    void SetPrefix(const CString& prefix);

private:
    CString m_Spaltenname;
    int m_Spalte = 0;
    CString m_Prefix;
};
