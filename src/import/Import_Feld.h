#pragma once
// An import field: how one property of the record an import makes is filled from one
// line of the text file. It names the property ("Importname"), the column's heading
// ("Spaltenname in Textdatei", for the form only) and the 1-based column whose text is
// the value ("Spalte in Textdatei", 0 or less for none). Below it stand its value rules,
// asked in list order when it has no column, and its extra columns, which add further
// columns of the line as lines of their own; wherever the children are walked, shown or
// written, the value rules come first, then the extra columns.
//
// Stored image after the layout number (texts as archive strings, the column as int32):
//   1 Importname, Spaltenname, Spalte
//   2, 3, 4 the note as an object, then as 1
//   5 as 4, then the value-rule list as a child list
//   6 as 5, then the extra-column list as a child list
// The child lists stay out of a clone archive ("."), as the record kit does it. A field
// whose children a kept layout cannot hold is written in the first layout that can.
//
// XML: "Importname" and "Spaltenname_in_Textdatei" as child elements when not empty,
// "Spalte_in_Textdatei" as an attribute when not 0; then the value rules as
// "Importfelderganzung" and the extra columns as "Zusatzspalte".

#include "forms/DefinitionRecord.h"

// The field's commands: the three value rules and the extra column.
constexpr UINT ID_IMPORT_FELD_NEU_NUMMERNKREIS = 13001;
constexpr UINT ID_IMPORT_FELD_NEU_SUCHTEXT = 13002;
constexpr UINT ID_IMPORT_FELD_NEU_VORZEICHEN = 13003;
constexpr UINT ID_IMPORT_FELD_NEU_ZUSATZSPALTE = 13004;

class CImport_Feld : public CDefinitionRecord
{
    DECLARE_SERIAL(CImport_Feld)
public:
    CImport_Feld();
    const DefinitionClassTable& GetClassTable() const override;
    // A record read from the data object (RecordFromDataObject, ImportKinds.h).
    static CImport_Feld* CreateImportFeldFromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent);

    // The import name.
    CString GetDisplayName() override;
    // The image of a field that gives a value (a column or a value rule), else the other.
    int GetImageIndex() override;
    void Serialize(CArchive& ar) override;
    // The field has no copy and no paste of its own.
    void Copy() override;
    void Paste() override;

    // The value for the columns of one line (index 0 the first column): the own column's
    // text, else the first value rule's text that is not empty, followed by the extra
    // columns' lines, each "\r\n", prefix and column text. Without own column and rule
    // text the extra lines alone, without the first line break. An own or extra column
    // beyond the line throws CInvalidArgException.
    CString ComputeValue(const CStringArray& columns);

    CString GetImportname() const;
    void SetImportname(const CString& name);
    CString GetSpaltenname() const;
    void SetSpaltenname(const CString& name);
    int GetSpalte() const;
    void SetSpalte(int column);
    // Null until the list is first needed.
    CObArray* GetImportfelderganzungen() const;
    CObArray* GetZusatzspalten() const;
    // The field takes the list with its records; the list it had goes with its records.
    void SetImportfelderganzungen(CObArray* pList);
    void SetZusatzspalten(CObArray* pList);
    // A new record with its defaults first into its list, selected: a new rule is asked
    // before the others.
    void NewNummernkreis();
    void NewSuchtext();
    void NewVorzeichen();
    void NewZusatzspalte();

protected:
    void SerializeChildLists(CArchive& ar, int version, int withChildren) override;

private:
    // The indexes of the two child lists.
    static constexpr int RuleList = 0;
    static constexpr int ExtraColumnList = 1;

    bool HasRules() const;
    bool HasExtraColumns() const;
    void SetList(int list, CObArray* pList);

    CString m_Importname;
    CString m_Spaltenname;
    int m_Spalte = 0;
};
