/*
 * Holds the values that a sender and the visited records exchange through a request. The setters
 * store what they are given without checking it, and the getters return the current member, so a
 * value stays until the next set. Nothing is reset between two walks: a sender that reuses a
 * request must restore its starting values itself.
 */
#include "forms/RecordProcessingRequests.h"

int CRecordProcessingRequest::IsEnabled()
{
    return m_Enabled;
}

// Not virtual state of the walk but a plain switch: 0 turns the request off, and it stays off
// until another value is set.
void CRecordProcessingRequest::SetEnabled(int enabled)
{
    m_Enabled = enabled;
}

CDC* CDrawFormularelement::GetDeviceContext()
{
    return m_pDC;
}

void CDrawFormularelement::SetDeviceContext(CDC* pDC)
{
    m_pDC = pDC;
}

double CGetLayouteinstellungen::GetStartY()
{
    return m_StartY;
}

void CGetLayouteinstellungen::SetStartY(double value)
{
    m_StartY = value;
}

double CGetLayouteinstellungen::GetAbstandUnten()
{
    return m_AbstandUnten;
}

void CGetLayouteinstellungen::SetAbstandUnten(double value)
{
    m_AbstandUnten = value;
}

double CGetLayouteinstellungen::GetAbstandLinks()
{
    return m_AbstandLinks;
}

void CGetLayouteinstellungen::SetAbstandLinks(double value)
{
    m_AbstandLinks = value;
}

double CGetLayouteinstellungen::GetAbstandRechts()
{
    return m_AbstandRechts;
}

void CGetLayouteinstellungen::SetAbstandRechts(double value)
{
    m_AbstandRechts = value;
}

double CGetLayouteinstellungen::GetSpalteneinzugLinks()
{
    return m_SpalteneinzugLinks;
}

void CGetLayouteinstellungen::SetSpalteneinzugLinks(double value)
{
    m_SpalteneinzugLinks = value;
}

double CGetLayouteinstellungen::GetSpalteneinzugRechts()
{
    return m_SpalteneinzugRechts;
}

void CGetLayouteinstellungen::SetSpalteneinzugRechts(double value)
{
    m_SpalteneinzugRechts = value;
}

double CGetLayouteinstellungen::GetZeilenabstand()
{
    return m_Zeilenabstand;
}

void CGetLayouteinstellungen::SetZeilenabstand(double value)
{
    m_Zeilenabstand = value;
}

CArchive* CExportZeile::GetArchive()
{
    return m_pArchive;
}

void CExportZeile::SetArchive(CArchive* pArchive)
{
    m_pArchive = pArchive;
}

CTreeEntry* CExportZeile::GetEntry()
{
    return m_pEntry;
}

void CExportZeile::SetEntry(CTreeEntry* pEntry)
{
    m_pEntry = pEntry;
}

int CExportZeile::IsFirstColumn()
{
    return m_FirstColumn;
}

// The flag does not change by itself when a cell is written; whoever writes the first cell has to
// clear it.
void CExportZeile::SetFirstColumn(int firstColumn)
{
    m_FirstColumn = firstColumn;
}

CString CExportZeile::GetTrennzeichen()
{
    return m_Trennzeichen;
}

void CExportZeile::SetTrennzeichen(const CString& separator)
{
    m_Trennzeichen = separator;
}

int CExportZeile::GetAnfuehrungsstriche()
{
    return m_Anfuehrungsstriche;
}

void CExportZeile::SetAnfuehrungsstriche(int quote)
{
    m_Anfuehrungsstriche = quote;
}

CTreeEntry* CCheck_Bedingung::GetEntry()
{
    return m_pEntry;
}

void CCheck_Bedingung::SetEntry(CTreeEntry* pEntry)
{
    m_pEntry = pEntry;
}

CString CCheck_Bedingung::GetFieldName()
{
    return m_FieldName;
}

void CCheck_Bedingung::SetFieldName(const CString& fieldName)
{
    m_FieldName = fieldName;
}

int CCheck_Bedingung::GetResult()
{
    return m_Result;
}

// Accepts any value, so a cleared result stays cleared only as long as no caller sets it again.
// Testing another record with the same request needs a 1 set first.
void CCheck_Bedingung::SetResult(int result)
{
    m_Result = result;
}

CString CFormularlayoutLookup::GetName()
{
    return m_Name;
}

// Leaves an earlier find in place; a second search with the same request needs Found(nullptr)
// first, or GetFound may return the old layout.
void CFormularlayoutLookup::SetName(const CString& name)
{
    m_Name = name;
}

void CFormularlayoutLookup::Found(CTreeEntry* pLayout)
{
    m_pFound = pLayout;
}

CTreeEntry* CFormularlayoutLookup::GetFound()
{
    return m_pFound;
}
