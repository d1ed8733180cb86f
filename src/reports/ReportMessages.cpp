/*
 * Carries the data of the report messages: the report travels as a bare pointer that the message
 * never deletes, while texts and file name are kept in the message's own strings, where the sender
 * can read them back.
 */
#include "reports/ReportMessages.h"

CBericht* CSetup_Bericht::GetReport()
{
    return m_pReport;
}

void CSetup_Bericht::SetReport(CBericht* pReport)
{
    m_pReport = pReport;
}

CString CSetup_Bericht::GetText()
{
    return m_Text;
}

void CSetup_Bericht::SetText(const CString& text)
{
    m_Text = text;
}

CString CBerichtsErrorText::GetText()
{
    return m_Text;
}

void CBerichtsErrorText::SetText(const CString& text)
{
    m_Text = text;
}

CString CSave_Bericht::GetFileName()
{
    return m_FileName;
}

void CSave_Bericht::SetFileName(const CString& fileName)
{
    m_FileName = fileName;
}
