#pragma once
// The tree messages of the text export. The records of an export ask each other, and the
// component outside the program that walks the exported records, for the file's name and
// separator, the header line, the data rows, the captions of the extra flags, further
// fields and the replacement of a value. The sender builds a message, sends it and
// destroys it after the walk; texts are the message's own copies, pointers are not owned.

#include "model/VisitorTypes.h"
#include "platform/CString.h"

class CArchive;
class CExport;
class CObArray;

// Sent up from an export or import definition; the definition fills it in and passes it on.
class CDateiInfo : public CToTop
{
    DECLARE_VISITOR_TYPE()
    virtual CString GetDateiname();
    virtual void SetDateiname(const CString& fileName);
    // The separator as an 8-bit character code; 0 until a definition answered.
    virtual char GetTrennzeichen();
    virtual void SetTrennzeichen(char separator);

private:
    CString m_Dateiname;
    char m_Trennzeichen = 0;
};

// What the header and row messages of a running export carry of its settings.
template <class TVisitor> class CExportRunRequest : public TVisitor
{
public:
    // ";", "," or a tab.
    virtual CString GetTrennzeichen();
    virtual void SetTrennzeichen(const CString& separator);
    // The open storing archive of the export file.
    virtual CArchive* GetArchive();
    virtual void SetArchive(CArchive* pArchive);
    // Not 0: the cells stand in double quotes.
    virtual int GetAnfuehrungsstriche();
    virtual void SetAnfuehrungsstriche(int quote);
    virtual int GetExtra1();
    virtual void SetExtra1(int extra);
    virtual int GetExtra2();
    virtual void SetExtra2(int extra);
    virtual int GetExtra3();
    virtual void SetExtra3(int extra);

private:
    CString m_Trennzeichen;
    CArchive* m_pArchive = nullptr;
    int m_Anfuehrungsstriche = 0;
    int m_Extra1 = 0;
    int m_Extra2 = 0;
    int m_Extra3 = 0;
};

extern template class CExportRunRequest<CToTop>;
extern template class CExportRunRequest<CSpider>;

// Sent up from the running definition after the header line: the component writes the
// data rows into the archive before it returns.
class CDoExport : public CExportRunRequest<CToTop>
{
    DECLARE_VISITOR_TYPE()
    virtual CExport* GetExport();
    virtual void SetExport(CExport* pExport);

private:
    CExport* m_pExport = nullptr;
};

// Sent down the running definition: each exported field writes its column name.
class CExportKopfzeile : public CExportRunRequest<CSpider>
{
    DECLARE_VISITOR_TYPE()
    // 1 until the first column was written; a field writes the separator only after it.
    virtual int IsFirstColumn();
    virtual void SetFirstColumn(int firstColumn);

private:
    int m_FirstColumn = 1;
};

// Sent up from a definition's form: the component names the extra flags; an empty
// caption hides that flag.
class CGetExportExtraoption : public CToTop
{
    DECLARE_VISITOR_TYPE()
    virtual CString GetExtra1Text();
    virtual void SetExtra1Text(const CString& text);
    virtual CString GetExtra2Text();
    virtual void SetExtra2Text(const CString& text);
    virtual CString GetExtra3Text();
    virtual void SetExtra3Text(const CString& text);

private:
    CString m_Extra1Text;
    CString m_Extra2Text;
    CString m_Extra3Text;
};

// Sent up from a definition: the component may add export fields to its field list.
class CExport_AddExportfield : public CToTop
{
    DECLARE_VISITOR_TYPE()
    virtual CExport* GetExport();
    virtual void SetExport(CExport* pExport);
    // The definition's field list, made before the message is sent.
    virtual CObArray* GetFieldList();
    virtual void SetFieldList(CObArray* pFieldList);

private:
    CExport* m_pExport = nullptr;
    CObArray* m_pFieldList = nullptr;
};

// Sent down an export field with the value it is about to write; its replace rules
// rewrite the text in list order.
class CspExport_Textaustausch : public CSpider
{
    DECLARE_VISITOR_TYPE()
    virtual CString GetText();
    virtual void SetText(const CString& text);

private:
    CString m_Text;
};
