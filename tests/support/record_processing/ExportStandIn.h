#pragma once
// The export side of the component outside the program, as the tests play it. It writes
// an export file as the export run and its own row loop do: the header line through the
// definition's fields (CExportKopfzeile), CR LF, then for each of its entries the
// condition check (CCheck_Bedingung) and, while the result stays 1, one row (CExportZeile,
// first column set) and CR LF. Its container answers the requests that export records
// send up: CDoExport with that row loop, CGetExportExtraoption with the test's captions,
// CExport_AddExportfield with new fields of the test's names.

#include "support/record_processing/RecordProcessingStandIn.h"

#include "export/ExportRequests.h"

#include <vector>

class CExportStandIn
{
public:
    // Each request it sends reports itself enabled unless this is 0.
    int enabled = 1;
    // The records the rows are made from, in row order; not owned.
    std::vector<CTreeEntry*> entries;
    CString extra1Text;
    CString extra2Text;
    CString extra3Text;
    // CExport_AddExportfield appends one new field of each name to the request's list.
    std::vector<CString> addedFieldNames;

    void WriteHeader(CTreeEntry& definition, CArchive& ar, const CString& separator, int quote) const;
    void WriteRows(CTreeEntry& definition, CArchive& ar, const CString& separator, int quote) const;
    // The whole file: the header line, CR LF, the rows.
    std::vector<BYTE> WriteExport(CTreeEntry& definition, const CString& separator, int quote) const;

    // The export-on-save request, sent down the record as the component does on a save.
    void SendExportOnSave(CTreeEntry& record) const;

    // The component's answer to a request from below the answering record; false for a
    // request it does not answer.
    bool Answer(CToTop* pVisitor, CTreeEntry& answering) const;
};

// A test container below the project's root that holds export records and answers what
// they send up through its stand-in, which it does not own.
class CExportStandInContainer : public CRecordProcessingRoot
{
public:
    explicit CExportStandInContainer(const CExportStandIn& standIn) : m_StandIn(standIn) {}

    int AcceptToTop(CToTop* pVisitor) override;
    CString GetTypeName() override { return L"ExportStandInContainer"; }

private:
    const CExportStandIn& m_StandIn;
};
