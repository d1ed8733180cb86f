// The export field's answers to the header, row and condition requests.

#include "export/Export_Feld.h"

#include "export/ExportCells.h"
#include "export/ExportRequests.h"
#include "export/ExportText.h"
#include "forms/RecordProcessingRequests.h"

namespace
{
// The separator before every cell of a line but the first.
template <class TRequest> void StartCell(TRequest& request, CArchive& ar)
{
    if (request.IsFirstColumn() == 0)
        WriteExportText(ar, request.GetTrennzeichen());
    request.SetFirstColumn(0);
}
} // namespace

bool CExport_Feld::AnswerRequest(CSpider* pVisitor)
{
    if (auto* pHeader = EnabledVisitorOfKind<CExportKopfzeile>(pVisitor))
        WriteHeaderCell(*pHeader);
    if (auto* pRow = EnabledVisitorOfKind<CExportZeile>(pVisitor))
        WriteRowCell(*pRow);
    // Also for a field that is not exported: its conditions filter all the same.
    if (auto* pCheck = EnabledVisitorOfKind<CCheck_Bedingung>(pVisitor))
        pCheck->SetFieldName(m_Feldname);
    return true;
}

void CExport_Feld::WriteHeaderCell(CExportKopfzeile& request)
{
    CArchive* pArchive = request.GetArchive();
    if (m_exportieren == 0 || pArchive == nullptr)
        return;
    StartCell(request, *pArchive);
    const CString name = m_Exportname.IsEmpty() ? m_Feldname : m_Exportname;
    WriteExportText(*pArchive, request.GetAnfuehrungsstriche() != 0 ? QuotedCellText(name) : name);
}

void CExport_Feld::WriteRowCell(CExportZeile& request)
{
    CArchive* pArchive = request.GetArchive();
    if (m_exportieren == 0 || pArchive == nullptr)
        return;
    StartCell(request, *pArchive);
    const CString value = CellValue(request.GetEntry());
    WriteExportText(*pArchive, request.GetAnfuehrungsstriche() != 0
                                   ? QuotedCellText(value)
                                   : UnquotedCellText(value, request.GetTrennzeichen()));
}

CString CExport_Feld::CellValue(CTreeEntry* pEntry)
{
    CString value;
    // The fixed text stands as it is: no line breaks to flatten, no limit, no placeholders.
    if (m_ExportinhaltVorgeben != 0)
        value = m_Exporttext;
    else
    {
        value = FlattenLineBreaks(pEntry != nullptr ? pEntry->GetFieldText(m_Feldname) : CString());
        if (m_ZeichenanzahlBegrenzen != 0)
            value = CutToUtf16Units(value, m_AnzahlZeichen);
    }
    CspExport_Textaustausch replace;
    replace.SetText(value);
    Accept(&replace);
    return replace.GetText();
}
