#pragma once
// What the report window tests share: a project window whose root answers CSetup_Bericht
// as the component that fills reports would (with a heading and as many numbered text
// lines as the test asks for), a report preview after an archive in the project's list,
// and the desktop clipboard.

#include "../../project/ui/FormTestSupport.h"
#include "../LinesEntry.h"

#include "foundation/ui/WxAdapters.h"
#include "model/VisitorTypes.h"
#include "reports/Bericht.h"
#include "reports/Bericht_Vorschau.h"
#include "reports/ReportMessages.h"
#include "reports/ui/Bericht_Vorschau_Dialog.h"

#include <vector>

// The project's root that fills every report that asks it: the heading and the lines
// as body texts, or the plain lines as they stand.
class CFillingProjekt : public CProjekt
{
public:
    int AcceptToTop(CToTop* pVisitor) override
    {
        if (auto* pSetup = VisitorOfKind<CSetup_Bericht>(pVisitor))
            if (CBericht* pReport = pSetup->GetReport())
            {
                if (!heading.IsEmpty())
                    pReport->AddHeading(heading);
                for (const CString& line : lines)
                    pReport->AddText(line, 0, 5, 20);
                if (!plainLines.empty())
                    pReport->AddEntry(new CLinesEntry(plainLines)); // the report's
            }
        return CProjekt::AcceptToTop(pVisitor);
    }

    CString heading;
    std::vector<CString> lines;
    std::vector<CString> plainLines;
};

class ReportWindowTest : public FormWindowTest
{
protected:
    ReportWindowTest()
    {
        InstallWxAdapters();
        g_nReportPreviewFontHeight = 0;
        m_pRoot = new CFillingProjekt; // the document's
        m_pDocument->SetRootEntry(m_pRoot);
        AddArchive(m_pRoot)->SetBezeichnung(L"Archiv");
        m_pPreview = AddPreview();
        m_pRoot->SetDocument(m_pDocument.get());
    }

    CBericht_Vorschau* AddPreview()
    {
        auto* pPreview = new CBericht_Vorschau; // the project's list's
        CTreeEntry::AttachAsChild(pPreview, *m_pRoot->GetVerzeichnisseMember(), m_pRoot, 0);
        pPreview->SetDocument(m_pDocument.get());
        return pPreview;
    }
    // The report the root fills: a heading and lines "Zeile 1" to "Zeile n".
    void FillWith(int count)
    {
        m_pRoot->heading = L"Monatsbericht";
        m_pRoot->lines.clear();
        for (int i = 1; i <= count; ++i)
        {
            CString line;
            line.Format(L"Zeile %d", i);
            m_pRoot->lines.push_back(line);
        }
    }
    void OpenAtScreenSize()
    {
        OpenWindow();
        m_pFrame->SetSize(1280, 800);
        PumpFor(50);
    }
    CBericht_Vorschau_Dialog* ShowPreview(CBericht_Vorschau* pPreview)
    {
        Select(pPreview);
        return Form<CBericht_Vorschau_Dialog>();
    }

    CFillingProjekt* m_pRoot = nullptr;
    CBericht_Vorschau* m_pPreview = nullptr;
};
