#pragma once
// An export field: one column of an export definition. It names the field of the exported
// record that fills the column ("Feldname") and the column's name in the header line
// ("Exportname", else "Feldname"), and says whether the column is written at all, whether
// the value is cut to a number of UTF-16 code units and whether a fixed text replaces it.
// Below it stand its conditions, which filter the exported records, and its replace
// rules, which rewrite the value; wherever the children are walked, shown or written, the
// conditions come first, then the rules.
//
// It answers three walks over a definition: the header line (CExportKopfzeile), the
// record filter (CCheck_Bedingung: it puts its field name in before its conditions test
// the record, exported or not) and the rows (CExportZeile). A field writes cells only,
// never a line end.
//
// Stored image after the layout number (texts as archive strings, the rest as int32):
//   1 Feldname, Exportname
//   2 the same, then the condition list as an array object
//   3 Feldname, Exportname, exportieren, the condition list
//   4 the note as an object, then as 3
//   5 as 4, but the condition list only when the file's class information carries schema
//     0 for the class; the class has schema 1, so a layout 5 written here has none, and a
//     field with conditions whose layout is kept at 5 is written in layout 6 instead
//   6 the note, Feldname, Exportname, exportieren, the condition list as a child list
//   7 as 6 with Zeichenanzahl begrenzen and Anzahl Zeichen before the list
//   8 as 7 with Exportinhalt vorgeben and Exporttext before the lists, then both lists
// Layouts 2 to 5 carry their list in every archive, clone archives included; the child
// lists of layouts 6 to 8 stay out of a clone archive ("."), as the record kit does it.
//
// XML: "Feldname", "Exportname" and "Exporttext" as child elements when not empty;
// "exportieren" ("N" for 0, "Y" for another value, absent for 1), "Zeichenanzahl_begrenzen"
// and "Exportinhalt_vorgeben" ("Y" when set) and "Anzahl_Zeichen" (when not 30) as
// attributes; then the conditions as "Bedingung" and the rules as "Export_Textaustausch".

#include "forms/DefinitionRecord.h"

class CExportKopfzeile;
class CExportZeile;

// The field's own commands: one that does nothing, and the two new children.
constexpr UINT ID_EXPORT_FELD_NICHTS = 13000;
constexpr UINT ID_EXPORT_FELD_NEUE_BEDINGUNG = 13002;
constexpr UINT ID_EXPORT_FELD_NEU_TEXTAUSTAUSCH = 13003;

class CExport_Feld : public CDefinitionRecord
{
    DECLARE_SERIAL(CExport_Feld)
public:
    CExport_Feld();
    const DefinitionClassTable& GetClassTable() const override;

    CString GetDisplayName() override;
    // The exported field's image while "exportieren" is set, the other one while it is not.
    int GetImageIndex() override;
    int OnUpdateCommand(UINT commandId, CCmdUI* pCmdUI) override;
    // The double click in the project tree switches "exportieren": the item shows the
    // other image, and the project counts as changed.
    void ToggleMark() override;
    void Serialize(CArchive& ar) override;

    CString GetFeldname() const;
    void SetFeldname(const CString& name);
    CString GetExportname() const;
    void SetExportname(const CString& name);
    int GetExportieren() const;
    void SetExportieren(int exportieren);
    int GetZeichenanzahlBegrenzen() const;
    void SetZeichenanzahlBegrenzen(int limit);
    int GetAnzahlZeichen() const;
    void SetAnzahlZeichen(int count);
    int GetExportinhaltVorgeben() const;
    void SetExportinhaltVorgeben(int fixed);
    CString GetExporttext() const;
    void SetExporttext(const CString& text);
    // Null until the list is first needed.
    CObArray* GetBedingungen() const;
    CObArray* GetTextaustausch() const;

protected:
    void SerializeFields(CArchive& ar, int version) override;
    void SerializeChildLists(CArchive& ar, int version, int withChildren) override;
    bool AnswerRequest(CSpider* pVisitor) override;

private:
    // The indexes of the two child lists.
    static constexpr int ConditionList = 0;
    static constexpr int RuleList = 1;

    void WriteHeaderCell(CExportKopfzeile& request);
    void WriteRowCell(CExportZeile& request);
    // The value of the cell for the record, after the line breaks, the limit, the fixed
    // text and the replace rules, before quoting.
    CString CellValue(CTreeEntry* pEntry);
    bool HasConditions() const;

    CString m_Feldname;
    CString m_Exportname;
    int m_exportieren = 1;
    int m_ZeichenanzahlBegrenzen = 0;
    int m_AnzahlZeichen = 30;
    int m_ExportinhaltVorgeben = 0;
    CString m_Exporttext;
    // The schema the file's class information carried for the field being read.
    UINT m_LoadSchema = static_cast<UINT>(-1);
};
