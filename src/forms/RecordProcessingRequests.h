#pragma once
// The requests of the component outside the program that prints form layouts and writes
// exports: it builds them, sends them down the layout and export records and reads what
// the records put in. Nothing in the program sends them; the records only answer. Each
// is a down-walk with a type number of its own, and records answer it only while it
// reports itself enabled. The XML export request, which the reports and the import
// answer too, is CXMLExport (model/RecordRequests.h).

#include "model/VisitorTypes.h"
#include "platform/CString.h"

class CArchive;
class CDC;
class CTreeEntry;

// The enabled answer, 1 unless the sender switched it off.
class CRecordProcessingRequest : public CSpider
{
public:
    int IsEnabled() override;
    virtual void SetEnabled(int enabled);

private:
    int m_Enabled = 1;
};

// Draws the form elements it reaches on its device context.
class CDrawFormularelement : public CRecordProcessingRequest
{
    DECLARE_VISITOR_TYPE()
    // The same context on every call; not owned.
    virtual CDC* GetDeviceContext();
    virtual void SetDeviceContext(CDC* pDC);

private:
    CDC* m_pDC = nullptr;
};

// Receives the page geometry of every layout settings record it reaches, in field order;
// the last record reached wins, and without one the sender's values stay.
class CGetLayouteinstellungen : public CRecordProcessingRequest
{
    DECLARE_VISITOR_TYPE()
    virtual double GetStartY();
    virtual void SetStartY(double value);
    virtual double GetAbstandUnten();
    virtual void SetAbstandUnten(double value);
    virtual double GetAbstandLinks();
    virtual void SetAbstandLinks(double value);
    virtual double GetAbstandRechts();
    virtual void SetAbstandRechts(double value);
    virtual double GetSpalteneinzugLinks();
    virtual void SetSpalteneinzugLinks(double value);
    virtual double GetSpalteneinzugRechts();
    virtual void SetSpalteneinzugRechts(double value);
    virtual double GetZeilenabstand();
    virtual void SetZeilenabstand(double value);

private:
    double m_StartY = 0.0;
    double m_AbstandUnten = 0.0;
    double m_AbstandLinks = 0.0;
    double m_AbstandRechts = 0.0;
    double m_SpalteneinzugLinks = 0.0;
    double m_SpalteneinzugRechts = 0.0;
    double m_Zeilenabstand = 0.0;
};

// One row of an export: the export fields write their cells for the record into the
// archive; the sender writes the line ends and sets the first-column flag at each row start.
class CExportZeile : public CRecordProcessingRequest
{
    DECLARE_VISITOR_TYPE()
    // The open storing archive of the export file; not owned.
    virtual CArchive* GetArchive();
    virtual void SetArchive(CArchive* pArchive);
    // The record whose fields make the row; not owned.
    virtual CTreeEntry* GetEntry();
    virtual void SetEntry(CTreeEntry* pEntry);
    // Not 0 while no cell of the row has been written.
    virtual int IsFirstColumn();
    virtual void SetFirstColumn(int firstColumn);
    // ";", "," or a tab.
    virtual CString GetTrennzeichen();
    virtual void SetTrennzeichen(const CString& separator);
    // Not 0: cells stand in double quotes.
    virtual int GetAnfuehrungsstriche();
    virtual void SetAnfuehrungsstriche(int quote);

private:
    CArchive* m_pArchive = nullptr;
    CTreeEntry* m_pEntry = nullptr;
    int m_FirstColumn = 1;
    CString m_Trennzeichen;
    int m_Anfuehrungsstriche = 0;
};

// Whether a record passes the conditions of an export: the export fields put their field
// name in, the conditions test the record and only ever clear the result.
class CCheck_Bedingung : public CRecordProcessingRequest
{
    DECLARE_VISITOR_TYPE()
    // The record under test; not owned.
    virtual CTreeEntry* GetEntry();
    virtual void SetEntry(CTreeEntry* pEntry);
    virtual CString GetFieldName();
    virtual void SetFieldName(const CString& fieldName);
    // 1 at start.
    virtual int GetResult();
    virtual void SetResult(int result);

private:
    CTreeEntry* m_pEntry = nullptr;
    CString m_FieldName;
    int m_Result = 1;
};

// Sent when the project is saved: a definition that exports on every save runs its export.
class CExportBeimSpeichern : public CRecordProcessingRequest
{
    DECLARE_VISITOR_TYPE()
};

// Looks for the form layout of a name; the layout whose name equals it exactly hands itself in.
class CFormularlayoutLookup : public CRecordProcessingRequest
{
    DECLARE_VISITOR_TYPE()
    virtual CString GetName();
    virtual void SetName(const CString& name);
    // Keeps the layout; a later one replaces an earlier.
    virtual void Found(CTreeEntry* pLayout);
    // Null while none was found.
    virtual CTreeEntry* GetFound();

private:
    CString m_Name;
    CTreeEntry* m_pFound = nullptr;
};
