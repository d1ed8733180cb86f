/*
 * Stores and returns the values that the export's tree messages carry. For the header line and the
 * data rows, the running export fills the message through the setters, sends it through the tree,
 * and the receivers read the settings through the getters. The request for file name and separator
 * works the other way round: a receiver sets the values and the sender reads them after the walk.
 */
#include "export/ExportRequests.h"

CString CDateiInfo::GetDateiname()
{
    return m_Dateiname;
}

void CDateiInfo::SetDateiname(const CString& fileName)
{
    m_Dateiname = fileName;
}

char CDateiInfo::GetTrennzeichen()
{
    return m_Trennzeichen;
}

void CDateiInfo::SetTrennzeichen(char separator)
{
    m_Trennzeichen = separator;
}

template <class TVisitor> CString CExportRunRequest<TVisitor>::GetTrennzeichen()
{
    return m_Trennzeichen;
}

template <class TVisitor> void CExportRunRequest<TVisitor>::SetTrennzeichen(const CString& separator)
{
    m_Trennzeichen = separator;
}

template <class TVisitor> CArchive* CExportRunRequest<TVisitor>::GetArchive()
{
    return m_pArchive;
}

// Keeps the pointer only. CExport::RunExport passes a local archive declared before the message,
// so the message is destroyed first.
template <class TVisitor> void CExportRunRequest<TVisitor>::SetArchive(CArchive* pArchive)
{
    m_pArchive = pArchive;
}

template <class TVisitor> int CExportRunRequest<TVisitor>::GetAnfuehrungsstriche()
{
    return m_Anfuehrungsstriche;
}

template <class TVisitor> void CExportRunRequest<TVisitor>::SetAnfuehrungsstriche(int quote)
{
    m_Anfuehrungsstriche = quote;
}

template <class TVisitor> int CExportRunRequest<TVisitor>::GetExtra1()
{
    return m_Extra1;
}

template <class TVisitor> void CExportRunRequest<TVisitor>::SetExtra1(int extra)
{
    m_Extra1 = extra;
}

template <class TVisitor> int CExportRunRequest<TVisitor>::GetExtra2()
{
    return m_Extra2;
}

template <class TVisitor> void CExportRunRequest<TVisitor>::SetExtra2(int extra)
{
    m_Extra2 = extra;
}

template <class TVisitor> int CExportRunRequest<TVisitor>::GetExtra3()
{
    return m_Extra3;
}

template <class TVisitor> void CExportRunRequest<TVisitor>::SetExtra3(int extra)
{
    m_Extra3 = extra;
}

// The template's bodies stand in this source file, so other units link against these two
// instantiations. A further base class needs its own line here, or its users fail to link.
template class CExportRunRequest<CToTop>;
template class CExportRunRequest<CSpider>;

CExport* CDoExport::GetExport()
{
    return m_pExport;
}

void CDoExport::SetExport(CExport* pExport)
{
    m_pExport = pExport;
}

int CExportKopfzeile::IsFirstColumn()
{
    return m_FirstColumn;
}

// A field that is not exported leaves the flag alone: with A switched off and B and C exported, B
// finds 1 and writes no separator, C finds 0 and writes one.
void CExportKopfzeile::SetFirstColumn(int firstColumn)
{
    m_FirstColumn = firstColumn;
}

CString CGetExportExtraoption::GetExtra1Text()
{
    return m_Extra1Text;
}

void CGetExportExtraoption::SetExtra1Text(const CString& text)
{
    m_Extra1Text = text;
}

CString CGetExportExtraoption::GetExtra2Text()
{
    return m_Extra2Text;
}

void CGetExportExtraoption::SetExtra2Text(const CString& text)
{
    m_Extra2Text = text;
}

CString CGetExportExtraoption::GetExtra3Text()
{
    return m_Extra3Text;
}

void CGetExportExtraoption::SetExtra3Text(const CString& text)
{
    m_Extra3Text = text;
}

CExport* CExport_AddExportfield::GetExport()
{
    return m_pExport;
}

void CExport_AddExportfield::SetExport(CExport* pExport)
{
    m_pExport = pExport;
}

CObArray* CExport_AddExportfield::GetFieldList()
{
    return m_pFieldList;
}

void CExport_AddExportfield::SetFieldList(CObArray* pFieldList)
{
    m_pFieldList = pFieldList;
}

CString CspExport_Textaustausch::GetText()
{
    return m_Text;
}

// Each replace rule puts its result back here, so the next rule works on text already rewritten.
void CspExport_Textaustausch::SetText(const CString& text)
{
    m_Text = text;
}
