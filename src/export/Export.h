#pragma once
// An export definition: how one delimited text file is written. It names the file, the
// separator word ("Semikolon", "Komma", "Tabulator" or a typed text), whether a header
// line is written and the texts stand in double quotes, whether the export also runs
// when the component asks for it on a project save, and which program is started after
// the file is complete. Its children are the export fields, one per column in order.
//
// Stored image after the layout number (texts as archive strings, the rest as int32):
//   1 Dateiname, Trennzeichen, Kopfzeile, the field list as an array object
//   2 as 1 with the export on save before the list
//   3 Dateiname, Trennzeichen, Kopfzeile, beim Speichern, Programm starten, Programm,
//     Warten, the list
//   4 as 3 with the quoting after the export on save
//   5 the note as an object, then as 4
//   6 as 5 without any list; a definition with fields kept at 6 is written as 7
//   7 as 6, then the list
//   8 as 7 with Extra1 to Extra3 between Warten and the list
// Layouts 1 to 5 carry the list in every archive, clone archives included; layouts 7
// and 8 leave it out of a clone archive (".") as the record kit does.
//
// XML: "Dateiname" and "Programm" when not empty, "Trennzeichen" when it differs from the
// current text of string 10092; the flags as attributes ("Y"), the wait only when not 1
// ("N" for 0); then the fields as "Export_Feld".

#include "forms/DefinitionRecord.h"

constexpr UINT ID_EXPORT_NICHTS = 13003;
constexpr UINT ID_EXPORT_NEUES_EXPORTFELD = 13004;
constexpr UINT ID_EXPORT_FELDER_ANFORDERN = 13005;
constexpr UINT ID_EXPORT_EXPORTIEREN = 13006;

class CExport : public CDefinitionRecord
{
    DECLARE_SERIAL(CExport)
public:
    CExport();
    const DefinitionClassTable& GetClassTable() const override;

    // "Export: " and the file name.
    CString GetDisplayName() override;
    int OnUpdateCommand(UINT commandId, CCmdUI* pCmdUI) override;
    int OnCommand(UINT commandId) override;
    // Asks the component for fields when the definition has none.
    void OnAttached() override;
    int AcceptToTop(CToTop* pVisitor) override;
    void ResetForLoad() override;
    int SaveToXML(TiXmlElement* pParent, const CString& elementName) override;
    int LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent) override;

    CString GetDateiname() const;
    void SetDateiname(const CString& fileName);
    CString GetTrennzeichen() const;
    void SetTrennzeichen(const CString& separator);
    int GetKopfzeileErstellen() const;
    void SetKopfzeileErstellen(int header);
    int GetExportBeimSpeichern() const;
    void SetExportBeimSpeichern(int onSave);
    int GetAnfuehrungsstriche() const;
    void SetAnfuehrungsstriche(int quote);
    int GetProgrammStarten() const;
    void SetProgrammStarten(int start);
    CString GetProgramm() const;
    void SetProgramm(const CString& program);
    int GetWarten() const;
    void SetWarten(int wait);
    int GetExtra1() const;
    void SetExtra1(int extra);
    int GetExtra2() const;
    void SetExtra2(int extra);
    int GetExtra3() const;
    void SetExtra3(int extra);

    // CExport_AddExportfield with this definition and its list, sent up.
    int SendAddExportfield();
    // Null until the list is first needed.
    CObArray* GetFieldList() const;
    // The list is made when missing, then SendAddExportfield.
    int RequestExportFields();
    // A new field with its defaults as the first field, selected.
    void NewExportField();
    // The export asked for by the user: the file is written and the program started.
    void RunExport();
    // The export that no user command started: the user is asked first, once while the
    // file, the program and the start flag stay the same.
    void RunExportAfterQuestion();

protected:
    bool AnswerRequest(CSpider* pVisitor) override;

private:
    static constexpr int FieldList = 0;

    bool HasFields() const;
    // The settings the user's Yes was given for, joined; empty while none was given.
    CString QuestionKey() const;

    CString m_Dateiname;
    CString m_Trennzeichen;
    int m_KopfzeileErstellen = 0;
    int m_ExportBeimSpeichern = 0;
    int m_Anfuehrungsstriche = 0;
    int m_ProgrammStarten = 0;
    CString m_Programm;
    int m_Warten = 1;
    int m_Extra1 = 0;
    int m_Extra2 = 0;
    int m_Extra3 = 0;
    CString m_AnsweredYesFor;
};
