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

CExport* CDoExport::GetExport()
{
    return m_pExport;
}

void CDoExport::SetExport(CExport* pExport)
{
    m_pExport = pExport;
}

CString CDoExport::GetTrennzeichen()
{
    return m_Trennzeichen;
}

void CDoExport::SetTrennzeichen(const CString& separator)
{
    m_Trennzeichen = separator;
}

CArchive* CDoExport::GetArchive()
{
    return m_pArchive;
}

void CDoExport::SetArchive(CArchive* pArchive)
{
    m_pArchive = pArchive;
}

int CDoExport::GetAnfuehrungsstriche()
{
    return m_Anfuehrungsstriche;
}

void CDoExport::SetAnfuehrungsstriche(int quote)
{
    m_Anfuehrungsstriche = quote;
}

int CDoExport::GetExtra1()
{
    return m_Extra1;
}

void CDoExport::SetExtra1(int extra)
{
    m_Extra1 = extra;
}

int CDoExport::GetExtra2()
{
    return m_Extra2;
}

void CDoExport::SetExtra2(int extra)
{
    m_Extra2 = extra;
}

int CDoExport::GetExtra3()
{
    return m_Extra3;
}

void CDoExport::SetExtra3(int extra)
{
    m_Extra3 = extra;
}

CString CExportKopfzeile::GetTrennzeichen()
{
    return m_Trennzeichen;
}

void CExportKopfzeile::SetTrennzeichen(const CString& separator)
{
    m_Trennzeichen = separator;
}

CArchive* CExportKopfzeile::GetArchive()
{
    return m_pArchive;
}

void CExportKopfzeile::SetArchive(CArchive* pArchive)
{
    m_pArchive = pArchive;
}

int CExportKopfzeile::IsFirstColumn()
{
    return m_FirstColumn;
}

void CExportKopfzeile::SetFirstColumn(int firstColumn)
{
    m_FirstColumn = firstColumn;
}

int CExportKopfzeile::GetAnfuehrungsstriche()
{
    return m_Anfuehrungsstriche;
}

void CExportKopfzeile::SetAnfuehrungsstriche(int quote)
{
    m_Anfuehrungsstriche = quote;
}

int CExportKopfzeile::GetExtra1()
{
    return m_Extra1;
}

void CExportKopfzeile::SetExtra1(int extra)
{
    m_Extra1 = extra;
}

int CExportKopfzeile::GetExtra2()
{
    return m_Extra2;
}

void CExportKopfzeile::SetExtra2(int extra)
{
    m_Extra2 = extra;
}

int CExportKopfzeile::GetExtra3()
{
    return m_Extra3;
}

void CExportKopfzeile::SetExtra3(int extra)
{
    m_Extra3 = extra;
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

void CspExport_Textaustausch::SetText(const CString& text)
{
    m_Text = text;
}
