#pragma once
// What the report-preview tests share: the registered classes, a clock fixed at 1 March
// 2024, 00:00 (the date of the note in the golden files), the golden files of
// tests/data/reports/, and a small tree whose root answers the preview's tree messages
// as the component that fills reports would: its setup adds the entries the test gives,
// its error text is the test's.

#include "../foundation/system/jobs/FakeTime.h"
#include "../model/RecordingView.h"
#include "../platform/ArchiveBytes.h"
#include "LinesEntry.h"

#include "foundation/text/stringtables/StringTable.h"
#include "model/DataNote.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "reports/Bericht.h"
#include "reports/Bericht_Vorschau.h"
#include "reports/ReportClassRegistration.h"
#include "reports/ReportMessages.h"
#include "shell/MarkedRecord.h"
#include "shell/RecordClipboardFormats.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

inline Bytes ReportGolden(const std::string& name)
{
    std::ifstream in(std::string(ORVA_TEST_DATA) + "/reports/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The root of the test tree: it keeps its children in one list and answers the
// preview's two up-walks.
class CReportFillingRoot : public CTreeEntry
{
public:
    ~CReportFillingRoot() override
    {
        DeleteChildEntries(m_pChildren);
        delete m_pChildren;
    }

    int AcceptToTop(CToTop* pVisitor) override
    {
        if (auto* pSetup = VisitorOfKind<CSetup_Bericht>(pVisitor))
        {
            ++m_Setups;
            m_SetupText = pSetup->GetText();
            if (m_Fill && pSetup->GetReport() != nullptr)
                m_Fill(*pSetup->GetReport());
        }
        if (auto* pError = VisitorOfKind<CBerichtsErrorText>(pVisitor))
            pError->SetText(m_ErrorText);
        return CTreeEntry::AcceptToTop(pVisitor);
    }
    void InsertChildItems(ITreeControl* pTree, HTREEITEM hItem, int expand) override
    {
        InsertItemsOfArray(m_pChildren, pTree, hItem, expand);
    }

    CObArray* m_pChildren = nullptr;
    std::function<void(CBericht&)> m_Fill;
    CString m_ErrorText;
    CString m_SetupText;
    int m_Setups = 0;
};

// A view that marks the record of every hint 5, as the project tree view does, unless
// told not to, as a tree that cannot select the record.
class CMarkingView : public CRecordingView
{
public:
    using CRecordingView::CRecordingView;
    bool marks = true;

protected:
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override
    {
        CRecordingView::OnUpdate(pSender, lHint, pHint);
        auto* pMark = DYNAMIC_DOWNCAST(CTreeMark, pHint);
        if (marks && pMark != nullptr)
            SetMarkedRecord(pMark->GetEntry());
    }
};

class PreviewTest : public ::testing::Test
{
protected:
    PreviewTest()
    {
        EnsureReportClassesRegistered();
        RegisterStartupClipboardFormats();
        m_Clock.SetLocalNow({2024, 3, 1, 0, 0, 0, 0});
    }
    ~PreviewTest() override { SetMarkedRecord(nullptr); }

    // A note as the golden files hold it: the clock's dates and the id.
    static CDataNote* NoteWithId(int id)
    {
        auto* pNote = new CDataNote; // the record's once set
        pNote->SetObjectTyp(L"DataNote");
        pNote->SetId(id);
        return pNote;
    }
    static Bytes Image(CBericht_Vorschau& record)
    {
        return StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
    }
    // Reads the image into the record; the archive's exceptions reach the caller.
    static void ReadInto(CBericht_Vorschau& record, const Bytes& image, const CString& archiveName = L"image")
    {
        LoadingArchive loading(image);
        loading.ar->m_strFileName = archiveName;
        record.Serialize(*loading.ar);
    }

    CFakeClock m_Clock;
};

// A preview below the filling root, bound to a tree document with a view that marks.
class PreviewTreeTest : public PreviewTest
{
protected:
    PreviewTreeTest() : m_View(&m_Document)
    {
        m_pPreview = AddPreview();
        m_Root.SetDocument(&m_Document);
        m_Document.SetModifiedFlag(FALSE);
    }
    ~PreviewTreeTest() override
    {
        // The root goes before the document and its view.
        m_Root.SetDocument(nullptr);
    }

    CBericht_Vorschau* AddPreview()
    {
        auto* pPreview = new CBericht_Vorschau; // the root's list's
        CTreeEntry::AttachAsChild(pPreview, m_Root.m_pChildren, &m_Root, 0);
        return pPreview;
    }

    CTreeDocument m_Document;
    CMarkingView m_View;
    CReportFillingRoot m_Root;
    CBericht_Vorschau* m_pPreview = nullptr;
};
