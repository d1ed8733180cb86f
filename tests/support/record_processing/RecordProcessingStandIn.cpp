/*
 * Plays the outside component by building a request on the stack, filling it, passing it to a
 * record's Accept and handing back what the request, its writer or its archive holds afterwards.
 * The root passes visitors from above on to its records and notes requests from below before its
 * base class handles them. The project owns the root and must bind it to itself before records are
 * added, because a record takes over the document its root has at that moment.
 */
#include "support/record_processing/RecordProcessingStandIn.h"

#include "platform/Archive.h"
#include "platform/DC.h"
#include "platform/MemFile.h"

namespace
{
// The XML export request with the stand-in's enabled answer.
class CStandInXmlExport : public CXMLExport
{
public:
    // The XML request gets its enabled answer through this override, where the other requests
    // below take theirs through SetEnabled.
    explicit CStandInXmlExport(int enabled) : m_Enabled(enabled) {}
    int IsEnabled() override { return m_Enabled; }

private:
    int m_Enabled;
};
} // namespace

void CRecordingXmlWriter::BeginElement(const CString& name)
{
    lines.push_back("Begin " + ToUTF8(name));
}

void CRecordingXmlWriter::WriteField(const CString& name, const CString& value)
{
    lines.push_back(ToUTF8(name) + "=" + ToUTF8(value));
}

void CRecordingXmlWriter::EndElement(const CString& name)
{
    lines.push_back("End " + ToUTF8(name));
}

// The array holds bare pointers, so the records are deleted first and the array after them. It is
// still null when no record was added.
CRecordProcessingRoot::~CRecordProcessingRoot()
{
    DeleteChildEntries(m_pRecords);
    delete m_pRecords;
}

int CRecordProcessingRoot::Accept(CSpider* pVisitor)
{
    // A zero from DispatchVisitor ends the walk here with 1, and the records never see the
    // visitor.
    if (!DispatchVisitor(pVisitor))
        return 1;
    AcceptEachChild(m_pRecords, pVisitor);
    return CTreeEntry::Accept(pVisitor);
}

// Unlike Accept, this does not dispatch the visitor to the root itself.
int CRecordProcessingRoot::AcceptChildren(CSpider* pVisitor)
{
    AcceptEachChild(m_pRecords, pVisitor);
    return CTreeEntry::AcceptChildren(pVisitor);
}

int CRecordProcessingRoot::AcceptToTop(CToTop* pVisitor)
{
    // The number is noted before the base class runs, so a request counts as arrived whatever
    // answer it gets. A null visitor leaves no entry but is still passed on.
    if (pVisitor != nullptr)
        upwardRequests.push_back(pVisitor->GetTypeNumber());
    return CTreeEntry::AcceptToTop(pVisitor);
}

void CRecordProcessingRoot::SetDocument(CObject* pDocument)
{
    CTreeEntry::SetDocument(pDocument);
    SetDocumentOfChildren(m_pRecords, pDocument);
}

// The helper delivers its result through the third argument; starting it at null makes null the
// answer when it sets nothing.
CTreeEntry* CRecordProcessingRoot::GetVisiblePredecessor(CObject* pChild)
{
    CTreeEntry* pPredecessor = nullptr;
    FindVisiblePredecessor(m_pRecords, pChild, pPredecessor);
    return pPredecessor;
}

void CRecordProcessingRoot::InsertChildItems(ITreeControl* pTree, HTREEITEM hItem, int expand)
{
    InsertItemsOfArray(m_pRecords, pTree, hItem, expand);
}

CRecordProcessingProject::CRecordProcessingProject() : m_pRoot(std::make_unique<CRecordProcessingRoot>())
{
    // The test owns the project, so the document must not delete itself when it is closed.
    m_bAutoDelete = FALSE;
    m_pRoot->SetDocument(this);
}

// reset() empties m_pRoot before it deletes the root, so the null check in AcceptVisitor already
// holds while the records are being destroyed.
CRecordProcessingProject::~CRecordProcessingProject()
{
    // The records go before the document they are bound to.
    m_pRoot.reset();
}

void CRecordProcessingProject::AcceptVisitor(CSpider* pVisitor)
{
    // The records of a root that is being deleted tell the project of their deletion.
    if (m_pRoot)
        m_pRoot->Accept(pVisitor);
}

std::vector<std::string> CRecordProcessingStandIn::SendXmlExport(CTreeEntry& record) const
{
    // Declared before the request that points to it, so the writer outlives the request.
    CRecordingXmlWriter writer;
    CStandInXmlExport request(enabled);
    request.SetWriter(&writer);
    record.Accept(&request);
    return writer.lines;
}

int CRecordProcessingStandIn::SendDraw(CTreeEntry& record, CRecordingCanvas& canvas) const
{
    CDC dc(&canvas);
    return SendDraw(record, dc);
}

int CRecordProcessingStandIn::SendDraw(CTreeEntry& record, CDC& dc) const
{
    CDrawFormularelement request;
    request.SetEnabled(enabled);
    request.SetDeviceContext(&dc);
    return record.Accept(&request);
}

LayoutSettingsValues CRecordProcessingStandIn::SendLayoutSettings(CTreeEntry& record,
                                                                  const LayoutSettingsValues& start) const
{
    CGetLayouteinstellungen request;
    request.SetEnabled(enabled);
    request.SetStartY(start.startY);
    request.SetAbstandUnten(start.abstandUnten);
    request.SetAbstandLinks(start.abstandLinks);
    request.SetAbstandRechts(start.abstandRechts);
    request.SetSpalteneinzugLinks(start.spalteneinzugLinks);
    request.SetSpalteneinzugRechts(start.spalteneinzugRechts);
    request.SetZeilenabstand(start.zeilenabstand);
    record.Accept(&request);
    // The order must match the fields of LayoutSettingsValues: all seven are doubles, so a swapped
    // pair would still compile.
    return {request.GetStartY(),        request.GetAbstandUnten(),       request.GetAbstandLinks(),
            request.GetAbstandRechts(), request.GetSpalteneinzugLinks(), request.GetSpalteneinzugRechts(),
            request.GetZeilenabstand()};
}

ExportRowResult CRecordProcessingStandIn::SendExportRow(CTreeEntry& record, CTreeEntry* pEntry,
                                                        const CString& separator, int quote) const
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    CExportZeile request;
    request.SetEnabled(enabled);
    request.SetArchive(&ar);
    request.SetEntry(pEntry);
    request.SetFirstColumn(1);
    request.SetTrennzeichen(separator);
    request.SetAnfuehrungsstriche(quote);
    record.Accept(&request);
    // Closing flushes the archive's buffer into the file; before that, GetLength could miss bytes
    // the cells wrote.
    ar.Close();
    ExportRowResult result;
    result.bytes.resize(static_cast<size_t>(file.GetLength()));
    // Writing left the file position at the end, so reading has to start over from the front.
    file.SeekToBegin();
    file.Read(result.bytes.data(), static_cast<UINT>(result.bytes.size()));
    result.firstColumn = request.IsFirstColumn();
    return result;
}

int CRecordProcessingStandIn::SendCheckCondition(CTreeEntry& record, CTreeEntry* pEntry) const
{
    CCheck_Bedingung request;
    request.SetEnabled(enabled);
    request.SetEntry(pEntry);
    record.Accept(&request);
    return request.GetResult();
}

void CRecordProcessingStandIn::SendExportOnSave(CTreeEntry& record) const
{
    CExportBeimSpeichern request;
    request.SetEnabled(enabled);
    record.Accept(&request);
}

CTreeEntry* CRecordProcessingStandIn::SendLayoutLookup(CTreeEntry& record, const CString& name) const
{
    CFormularlayoutLookup request;
    request.SetEnabled(enabled);
    request.SetName(name);
    record.Accept(&request);
    return request.GetFound();
}
