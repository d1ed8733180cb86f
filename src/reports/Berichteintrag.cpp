/*
 * Gives report entries empty defaults, so that a kind overrides only the outputs it offers; the
 * generic line output passes through the virtual AppendTextLines, so overriding that one serves
 * both.
 */
#include "reports/Berichteintrag.h"

#include "platform/Arrays.h"
#include "reports/Bericht.h"

IMPLEMENT_DYNAMIC(CBerichteintrag, CObject)

void CBerichteintrag::Serialize(CArchive& /*ar*/) {}

void CBerichteintrag::AppendLines(CStringArray* pLines, BYTE flag)
{
    AppendTextLines(pLines, flag);
}

void CBerichteintrag::WriteHtml(IHtmlSink* /*pSink*/) const {}

void CBerichteintrag::AppendHtmlParagraph(CString& /*html*/) const {}

void CBerichteintrag::WriteHtmlCellText(IHtmlSink* /*pSink*/) const {}

void CBerichteintrag::AppendRtf(CString& /*rtf*/) const {}

void CBerichteintrag::AppendLatex(CString& /*latex*/) const {}

void CBerichteintrag::AppendTextLines(CStringArray* /*pLines*/, int /*flag*/) const {}

int CBerichteintrag::GetBaseFontSize() const
{
    // The cast cuts fractions: a size of 10.5 would give 10.
    return m_pReport ? static_cast<int>(m_pReport->GetTextSize()) : 0;
}
