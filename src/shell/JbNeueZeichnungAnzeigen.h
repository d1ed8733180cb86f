#pragma once
// The job that shows a file in the viewer shortly after it was chosen, so that quick
// successive choices show only the last one. A file that is gone by then gets a short
// page saying so (string 1583), written to the private temporary folder, shown and
// removed again later. The job does not own its record.

#include "foundation/system/jobs/Job.h"

class CjbNeueZeichnungAnzeigen : public CvgJob
{
public:
    CjbNeueZeichnungAnzeigen(const CString& path, CObject* pRecord) : m_Path(path), m_pRecord(pRecord) {}

    void Run() override;
    CString GetName() const override { return L"jbNeueZeichnungAnzeigen"; }
    int GetDelay() const override { return 300; }
    bool RefersToRecord(const CObject* pRecord) const override;

    CString GetPath() const { return m_Path; }
    void SetPath(const CString& path) { m_Path = path; }

private:
    CString m_Path;
    CObject* m_pRecord;
};

// The page shown for a missing file: string 1583 with the path escaped as HTML.
CString MissingFilePage(const CString& path);
// Shows the HTML text as a page about the record (may be null) in the viewer: written to a
// temporary ".html" file that a later job removes again.
void ShowHtmlMessageInViewer(const CString& html, CObject* pRecord);
// Queues the job in place of one still queued, so that the last choice is shown.
void ShowFileSoon(const CString& path, CObject* pRecord);
