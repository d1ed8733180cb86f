// Finding what the recognition read from a page, in the started program: the full-text
// search of the search pane finds a PNG page by the words of its text file, and the
// preview pane shows that text once the hit is chosen.

#include "../../../folders/ui/DialogTestSupport.h"
#include "SessionSupport.h"

#include "documents/Dokumentendatei.h"
#include "folders/Ordner.h"
#include "panes/ui/SuchListctrl.h"
#include "panes/ui/Suchfenster.h"
#include "project/ORVA_Dokument.h"
#include "project/Projekt.h"
#include "project/Verzeichnis.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "viewer/ui/Preview.h"

#include <wx/choice.h>
#include <wx/html/htmlwin.h>

#include <fstream>

namespace
{
class FindingRecognisedText : public SessionTest
{
protected:
    FindingRecognisedText() : SessionTest("finding")
    {
        std::filesystem::create_directories(m_Folder / "Ablage/Post");
        std::ofstream(m_Folder / "Ablage/Post/rechnung.png") << "png";
        std::ofstream(m_Folder / "Ablage/Post/rechnung.txt") << "Rechnung Nr. 4711\nGartenpflege im März\n";
        std::ofstream(m_Folder / "Ablage/Post/brief.tif") << "tif";
    }
};
} // namespace

TEST_F(FindingRecognisedText, TheSearchPaneFindsARecognisedPngByItsWordsAndThePreviewShowsTheText)
{
    // The preview on the simple HTML window, whose text can be read back.
    CORVA_Dokument* pDocument = StartWithNewProject({L"/NOWEBVIEWER"});
    ASSERT_NE(pDocument, nullptr);
    CVerzeichnis* pArchive = AddArchive(pDocument);
    auto* pPost = Attach(new COrdner, pArchive->GetOrdnerList(), pArchive, pDocument);
    pPost->SetPfad(L"Post");
    pPost->SetBezeichner(L"Post");
    for (const auto& [name, file] :
         {std::pair{L"Rechnung", L"rechnung.png"}, std::pair{L"Brief", L"brief.tif"}})
    {
        auto* pRecord = new CDokumentendatei; // the folder's list owns it
        pRecord->SetBezeichnung(name);
        pRecord->SetDateiname(file);
        Attach(pRecord, pPost->GetDokumente(), pPost, pDocument);
    }
    pDocument->UpdateAllViews(nullptr, RebuildTreeHint, nullptr);

    auto* pSearch = dynamic_cast<CSuchfenster*>(Frame()->GetPaneWindow(CSuchfenster::paneId));
    ASSERT_NE(pSearch, nullptr);
    pSearch->GetModeCombo()->SetSelection(pSearch->GetModeCombo()->FindString(wxT("Volltextsuche")));
    pSearch->GetSearchEdit()->wxTextCtrl::SetValue(wxT("gartenpflege"));
    ClickButton(pSearch, CSuchfenster::StartSearchId);
    ASSERT_TRUE(PumpUntil([&] { return pSearch->GetList()->GetItemCount() > 0; }));
    ASSERT_EQ(pSearch->GetList()->GetItemCount(), 1);
    EXPECT_EQ(pSearch->GetList()->GetItemText(0, 1), wxT("Rechnung"));

    // The hit chosen: the document is selected in the tree and the preview shows its text.
    pSearch->GetList()->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                     wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    pSearch->GetList()->GoToSelectedRecord();
    auto* pPreview = dynamic_cast<CPreview*>(Frame()->GetPaneWindow(CPreview::paneId));
    ASSERT_NE(pPreview, nullptr);
    ASSERT_NE(pPreview->GetBrowser().GetHtmlWindow(), nullptr);
    ASSERT_TRUE(
        PumpUntil([&] { return pPreview->GetBrowser().GetHtmlWindow()->ToText().Contains(wxT("4711")); }));
    const wxString shown = pPreview->GetBrowser().GetHtmlWindow()->ToText();
    EXPECT_TRUE(shown.Contains(wxT("Gartenpflege im März"))) << shown;
    EXPECT_FALSE(shown.Contains(wxT("Kein erkannter Text vorhanden"))) << shown;
}
