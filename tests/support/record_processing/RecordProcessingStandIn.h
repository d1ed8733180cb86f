#pragma once
// The component outside the program that prints form layouts and writes exports, as the
// tests play it. It sends each of its requests to a record and hands back what arrived:
// the XML export as the lines its writer recorded, the draw request with a device
// context on a recording canvas, the layout settings, an export row, the condition
// check, the export on save and the layout lookup. Its test project is a tree document
// whose root record holds the records under test and answers the requests they send up.

#include "forms/RecordProcessingRequests.h"
#include "model/RecordRequests.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "platform/RecordingCanvas.h"

#include <memory>
#include <string>
#include <vector>

// Records every call as one line, in UTF-8: "Begin <name>", "<name>=<value>", "End <name>".
class CRecordingXmlWriter : public IXmlExportWriter
{
public:
    void BeginElement(const CString& name) override;
    void WriteField(const CString& name, const CString& value) override;
    void EndElement(const CString& name) override;

    std::vector<std::string> lines;
};

// The root of the test project: its records stand in one list. It keeps the type number
// of every request that reaches it from below.
class CRecordProcessingRoot : public CTreeEntry
{
public:
    ~CRecordProcessingRoot() override;

    int Accept(CSpider* pVisitor) override;
    int AcceptChildren(CSpider* pVisitor) override;
    int AcceptToTop(CToTop* pVisitor) override;
    void SetDocument(CObject* pDocument) override;
    CTreeEntry* GetVisiblePredecessor(CObject* pChild) override;
    void InsertChildItems(ITreeControl* pTree, HTREEITEM hItem, int expand) override;
    CString GetTypeName() override { return L"RecordProcessingRoot"; }

    // The record goes last into the list, bound to the root's document; the list owns it.
    template <class T> T* Add(T* pRecord)
    {
        AttachAsChild(pRecord, m_pRecords, this, 0);
        return pRecord;
    }

    CObArray* m_pRecords = nullptr;
    std::vector<int> upwardRequests;
};

// A document over the root, which it hands every request sent over the whole project.
class CRecordProcessingProject : public CTreeDocument
{
public:
    CRecordProcessingProject();
    ~CRecordProcessingProject() override;

    CTreeEntry* GetRootEntry() override { return m_pRoot.get(); }
    void AcceptVisitor(CSpider* pVisitor) override;

    CRecordProcessingRoot& Root() { return *m_pRoot; }

private:
    std::unique_ptr<CRecordProcessingRoot> m_pRoot;
};

struct LayoutSettingsValues
{
    double startY = 0.0;
    double abstandUnten = 0.0;
    double abstandLinks = 0.0;
    double abstandRechts = 0.0;
    double spalteneinzugLinks = 0.0;
    double spalteneinzugRechts = 0.0;
    double zeilenabstand = 0.0;
};

struct ExportRowResult
{
    // What the cells wrote into the export file's archive.
    std::vector<BYTE> bytes;
    int firstColumn = 1;
};

class CRecordProcessingStandIn
{
public:
    // Each request reports itself enabled unless this is 0.
    int enabled = 1;

    std::vector<std::string> SendXmlExport(CTreeEntry& record) const;
    // The answer of the record's Accept.
    int SendDraw(CTreeEntry& record, CRecordingCanvas& canvas) const;
    // The values the request holds after the walk, starting from the sender's.
    LayoutSettingsValues SendLayoutSettings(CTreeEntry& record, const LayoutSettingsValues& start = {}) const;
    // A row start (first-column flag 1) for the entry.
    ExportRowResult SendExportRow(CTreeEntry& record, CTreeEntry* pEntry, const CString& separator,
                                  int quote) const;
    // The result after the walk; 1 when nothing cleared it.
    int SendCheckCondition(CTreeEntry& record, CTreeEntry* pEntry) const;
    void SendExportOnSave(CTreeEntry& record) const;
    // The layout that answered; null for none.
    CTreeEntry* SendLayoutLookup(CTreeEntry& record, const CString& name) const;
};
