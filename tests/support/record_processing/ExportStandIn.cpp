#include "support/record_processing/ExportStandIn.h"

#include "export/ExportText.h"
#include "export/Export_Feld.h"
#include "platform/Archive.h"
#include "platform/MemFile.h"

namespace
{
const wchar_t LineEnd[] = L"\r\n";
} // namespace

void CExportStandIn::WriteHeader(CTreeEntry& definition, CArchive& ar, const CString& separator,
                                 int quote) const
{
    CExportKopfzeile header;
    header.SetTrennzeichen(separator);
    header.SetArchive(&ar);
    header.SetFirstColumn(1);
    header.SetAnfuehrungsstriche(quote);
    definition.Accept(&header);
}

void CExportStandIn::WriteRows(CTreeEntry& definition, CArchive& ar, const CString& separator,
                               int quote) const
{
    for (CTreeEntry* pEntry : entries)
    {
        // A new check and a new row visitor for each entry, so no result or column state carries
        // over to the next one.
        CCheck_Bedingung check;
        check.SetEnabled(enabled);
        check.SetEntry(pEntry);
        definition.Accept(&check);
        // A rejected entry leaves no trace, not even an empty line: of three entries with one
        // rejected, two lines are written.
        if (check.GetResult() != 1)
            continue;
        CExportZeile row;
        row.SetEnabled(enabled);
        row.SetArchive(&ar);
        row.SetEntry(pEntry);
        row.SetFirstColumn(1);
        row.SetTrennzeichen(separator);
        row.SetAnfuehrungsstriche(quote);
        definition.Accept(&row);
        WriteExportText(ar, LineEnd);
    }
}

std::vector<BYTE> CExportStandIn::WriteExport(CTreeEntry& definition, const CString& separator,
                                              int quote) const
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    WriteHeader(definition, ar, separator, quote);
    // WriteHeader does not end its own line, while WriteRows ends each of its rows.
    WriteExportText(ar, LineEnd);
    WriteRows(definition, ar, separator, quote);
    // Closing flushes what the archive still buffers; the length taken next would otherwise fall
    // short.
    ar.Close();
    std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
    // Writing left the position at the end, where a read would return nothing.
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

void CExportStandIn::SendExportOnSave(CTreeEntry& record) const
{
    CExportBeimSpeichern request;
    request.SetEnabled(enabled);
    record.Accept(&request);
}

bool CExportStandIn::Answer(CToTop* pVisitor, CTreeEntry& answering) const
{
    // Without an archive no rows are written, yet the visitor still counts as answered.
    if (auto* pDoExport = VisitorOfKind<CDoExport>(pVisitor))
    {
        // The rows of the definitions below the answering record.
        if (pDoExport->GetArchive() != nullptr)
            WriteRows(answering, *pDoExport->GetArchive(), pDoExport->GetTrennzeichen(),
                      pDoExport->GetAnfuehrungsstriche());
        return true;
    }
    if (auto* pCaptions = VisitorOfKind<CGetExportExtraoption>(pVisitor))
    {
        pCaptions->SetExtra1Text(extra1Text);
        pCaptions->SetExtra2Text(extra2Text);
        pCaptions->SetExtra3Text(extra3Text);
        return true;
    }
    if (auto* pAdd = VisitorOfKind<CExport_AddExportfield>(pVisitor))
    {
        for (const CString& name : addedFieldNames)
        {
            if (pAdd->GetFieldList() == nullptr)
                break;
            // A new field for each name, since the list takes over the pointer.
            auto* pField = new CExport_Feld; // owned by the list
            pField->SetFeldname(name);
            pAdd->GetFieldList()->Add(pField);
        }
        return true;
    }
    return false;
}

int CExportStandInContainer::AcceptToTop(CToTop* pVisitor)
{
    // The answer's result is not used: the base class sees the visitor either way.
    m_StandIn.Answer(pVisitor, *this);
    return CRecordProcessingRoot::AcceptToTop(pVisitor);
}
