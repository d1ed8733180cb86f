#pragma once
// An import definition: how one delimited text file is read into new records of the
// project. It names the file, the separator word ("Semikolon", "Tabulator", "Komma" or a
// typed text, which means no separator), whether the file starts with a header line,
// whether the import also runs when the project is opened, which program is started
// first and whether the import waits for it, whether the file is deleted afterwards and
// whether new records go to the top of their list. Its children are the import fields.
//
// Stored image after the layout number (texts as archive strings, the rest as int32):
//   1 Dateiname, Trennzeichen, Kopfzeile, the field list as an array object
//   2 as 1 with the import on opening before the list
//   3 Dateiname, Trennzeichen, Kopfzeile, beim Öffnen, Programm vor Import, Programm,
//     Warten, the list
//   4 the note as an object, then as 3
//   5 as 4 without any list; a definition with fields kept at 5 is written as 6
//   6 as 5, then the list as a child list
//   7 as 6 with Datei löschen before the list
//   8 as 7 with Oben einfügen after Datei löschen
// Layouts 1 to 4 carry the list in every archive, clone archives included; layouts 6 to
// 8 leave it out of a clone archive (".") as the record kit does.
//
// XML: "Dateiname" and "Programm" when not empty, "Trennzeichen" when it differs from
// the current text of string 10092 (SeparatorXml.h); the flags as attributes ("Y"), the
// wait only when not 1 ("N" for 0); then the fields as "Import_Feld".

#include "forms/DefinitionRecord.h"

constexpr UINT ID_IMPORT_NICHTS = 13003;
constexpr UINT ID_IMPORT_NEUES_IMPORTFELD = 13004;
constexpr UINT ID_IMPORT_FELDER_ANFORDERN = 13005;
constexpr UINT ID_IMPORT_IMPORTIEREN = 13006;

// What started an import run: the user's command or the opening of the project.
enum class ImportTrigger
{
    Command,
    ProjectOpen,
};

class CImport_aus_Textdatei : public CDefinitionRecord
{
    DECLARE_SERIAL(CImport_aus_Textdatei)
public:
    CImport_aus_Textdatei();
    const DefinitionClassTable& GetClassTable() const override;
    // A record read from the data object (RecordFromDataObject, ImportKinds.h).
    static CImport_aus_Textdatei* CreateImportDefinitionFromDataObject(COleDataObject* pDataObject,
                                                                       CTreeEntry* pParent);

    // "Import aus Textdatei: " and the file name.
    CString GetDisplayName() override;
    int OnCommand(UINT commandId) override;
    // Asks the component for fields when the definition has none.
    void OnInserted() override;
    // Answers CDateiInfo with the file name and the separator's character.
    int AcceptToTop(CToTop* pVisitor) override;
    // A definition from the data goes behind this one and is told it was inserted, else
    // a field goes first into the field list.
    int PasteFromDataObject(COleDataObject* pDataObject, int dropEffect, CTreeDocument* pDocument) override;
    void ResetForLoad() override;
    int SaveToXML(TiXmlElement* pParent, const CString& elementName) override;
    int LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent) override;

    CString GetDateiname() const;
    void SetDateiname(const CString& fileName);
    CString GetTrennzeichen() const;
    void SetTrennzeichen(const CString& separator);
    int GetKopfzeile() const;
    void SetKopfzeile(int header);
    int GetImportBeimOeffnen() const;
    void SetImportBeimOeffnen(int onOpen);
    int GetProgrammVorImport() const;
    void SetProgrammVorImport(int start);
    CString GetProgramm() const;
    void SetProgramm(const CString& program);
    int GetWartenNachProgramm() const;
    void SetWartenNachProgramm(int wait);
    int GetDateiLoeschen() const;
    void SetDateiLoeschen(int remove);
    int GetObenEinfuegen() const;
    void SetObenEinfuegen(int atTop);

    // CImport_NewTreeEntry sent up: the component's new record, in no list and the
    // caller's from then on; null when nobody answered.
    CTreeEntry* RequestNewEntry();
    // CImport_Info sent up: the list that takes new records; null when nobody answered.
    CObArray* RequestTargetList();
    // CImport_AddImportfield with this definition and the list, sent up.
    int RequestImportFields(CObArray* pList);
    // Null until the list is first needed.
    CObArray* GetImportFelder() const;
    // The definition takes the list with its fields; the list it had goes with its fields.
    void SetImportFelder(CObArray* pList);
    // CImport_Info sent up: the record that owns the list of new records.
    CTreeEntry* RequestTargetParent();
    // A new field with its defaults as the first field, selected.
    void NewImportFeld();
    // A definition from the data behind this one, told it was inserted; 0 without one.
    int PasteImportDefinitionBehind(COleDataObject* pDataObject);
    // The field list is made when missing, then RequestImportFields.
    void AskForImportFields();
    // Reads the file into records of the project.
    void RunImport(ImportTrigger trigger);

protected:
    // A project opened asks a definition that imports on opening to run.
    bool AnswerRequest(CSpider* pVisitor) override;

private:
    static constexpr int FieldList = 0;

    bool HasFields() const;

    CString m_Dateiname;
    CString m_Trennzeichen;
    int m_Kopfzeile = 0;
    int m_ImportBeimOeffnen = 0;
    int m_ProgrammVorImport = 0;
    CString m_Programm;
    int m_WartenNachProgramm = 1;
    int m_DateiLoeschen = 0;
    int m_ObenEinfuegen = 0;
};
