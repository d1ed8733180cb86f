/*
 * Puts the import off to a queued job: QueueImportOnOpen gives the project's root to the job list,
 * and the job's Run later sends a visitor down from that root. AgreesToImportOnOpen comes in from
 * CImport_aus_Textdatei::RunImport on the ProjectOpen trigger, and a No ends that definition's run
 * before its program or file is touched.
 */
#include "import/ImportOnOpen.h"

#include "foundation/system/jobs/JobList.h"
#include "foundation/text/patterns/MarkerPatterns.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "foundation/text/stringtables/StringTable.h"
#include "import/ImportRequests.h"
#include "import/Import_aus_Textdatei.h"
#include "platform/MessageBox.h"
#include "project/ORVA_Dokument.h"

namespace
{
constexpr UINT WantsToImportText = 19770;
constexpr UINT ProgramFirstText = 19771;
constexpr UINT FileRemovedText = 19772;
constexpr UINT ImportNowText = 19773;

// Holds the project's root, not the document, so that a closed project is known by
// the registry of live records.
class CjbImportOnOpen : public CvgJob
{
public:
    explicit CjbImportOnOpen(CTreeEntry* pRoot) : m_pRoot(pRoot) {}

    void Run() override
    {
        // The root may have been deleted while the job waited, so the bare pointer is tested
        // before anything is called on it.
        if (!IsValidPtr(m_pRoot))
            return;
        CspImportOnOpen visitor;
        m_pRoot->Accept(&visitor);
    }
    CString GetName() const override { return ImportOnOpenJobName; }
    bool RefersToRecord(const CObject* pRecord) const override { return pRecord == m_pRoot; }

private:
    CTreeEntry* m_pRoot;
};
} // namespace

bool AgreesToImportOnOpen(CImport_aus_Textdatei& definition)
{
    CString question = LoadResString(WantsToImportText);
    if (definition.GetProgrammVorImport() != 0 && !definition.GetProgramm().IsEmpty())
        question += L"\n" + LoadResString(ProgramFirstText);
    if (definition.GetDateiLoeschen() != 0)
        question += L"\n" + LoadResString(FileRemovedText);
    question += L"\n" + LoadResString(ImportNowText);
    // Both values are passed once for the joined text, so the placeholders may stand in any of its
    // lines.
    question = FormatStr(question, definition.GetDateiname(), definition.GetProgramm());
    return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void QueueImportOnOpen(CORVA_Dokument* pDocument)
{
    if (pDocument == nullptr || pDocument->GetRootEntry() == nullptr)
        return;
    auto* pJob = new CjbImportOnOpen(pDocument->GetRootEntry()); // the job list's once added
    // A job the list does not take still belongs to this function.
    if (!AddJob(pJob))
        delete pJob;
}
