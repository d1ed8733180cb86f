// The keyword index pane in a shown window beside a project window: its controls with
// their texts and tooltips, the keyword list in keyword or count order, a keyword's
// documents, the keyword appended to the open document form, and the pane rendered for
// a reviewer.
#include "../../../folders/ui/DialogTestSupport.h"
#include "../../../project/ui/FormTestSupport.h"
#include "../../../ui/controls/wx/ControlTestSupport.h"

#include "documents/Dokumentendatei.h"
#include "documents/ui/Dokumentendatei_Dialog.h"
#include "folders/Ordner.h"
#include "foundation/system/desktop/Clipboard.h"
#include "foundation/text/html/IdentifierTexts.h"
#include "foundation/ui/WxClipboard.h"
#include "model/ObserverRegistries.h"
#include "model/TreeModelShell.h"
#include "panes/ui/Index.h"
#include "panes/ui/IndexListctrl.h"
#include "panes/ui/SuchListctrl.h"
#include "platform/Menu.h"
#include "shell/ShellPaneRegistry.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/dialogs/MFCMenuButton.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/menu.h>
#include <wx/tooltip.h>

#include <filesystem>

namespace
{
// The test's project window is the active one, with its project.
class CActiveProjectShell : public ITreeModelShell
{
public:
    // Announces itself as the shell of the tree model for as long as it lives. Both pointers start
    // as null, which means no active project, until the fixture has opened its window; a test may
    // set them back to null for that case.
    CActiveProjectShell() { SetTreeModelShell(this); }
    ~CActiveProjectShell() override { SetTreeModelShell(nullptr); }
    void PostDocumentChanged() override {}
    CTreeDocument* GetActiveTreeDocument() override { return pDocument; }
    IProjectTreeView* GetActiveProjectTree() override { return pTree; }
    CTreeDocument* pDocument = nullptr;
    IProjectTreeView* pTree = nullptr;
};

// Records which records were told that their content changed.
class CContentRecorder : public CObject
{
public:
    // Counts from its construction on, so a test creates it after its preparations to record only
    // the step it is about.
    CContentRecorder()
    {
        SubscribeEntryContentChanged([this](CTreeEntry* pEntry, CObject*) { changed.push_back(pEntry); },
                                     this);
    }
    // The subscribed function holds a pointer to this object and must not outlive it. The key is
    // built from the object's address as a CObject, which identifies the subscriber.
    ~CContentRecorder() override { UnsubscribeEntryContentChanged(PtrKeyStr(static_cast<CObject*>(this))); }
    std::vector<CTreeEntry*> changed;
};

// Reads the system clipboard directly rather than through the program's own wrapper, so the test
// sees what other programs would get. The result is empty if the clipboard cannot be opened or
// holds no text.
CString ClipboardText()
{
    CString text;
    if (!wxTheClipboard->Open())
        return text;
    wxTextDataObject object;
    if (wxTheClipboard->GetData(object))
        text = CString(object.GetText().wc_str());
    // Each successful Open needs its Close, or the clipboard stays locked for the next user.
    wxTheClipboard->Close();
    return text;
}

// Puts four documents in two folders of one archive beside an open project window and creates the
// index pane in a frame of its own. The pane reaches the project through the installed shell, so
// the shell must know the tree and the document before a test asks for a rebuild.
class IndexPaneTest : public FormWindowTest
{
protected:
    IndexPaneTest()
    {
        // The program's clipboard is a global pointer to this member; the destructor clears it
        // before the member goes.
        SetClipboard(&m_Clipboard);
        const std::filesystem::path folder(m_Folder.Path());
        // The folders must exist on the disk before AddDocument writes files into them.
        std::filesystem::create_directories(folder / "Archiv" / "Post");
        std::filesystem::create_directories(folder / "Archiv" / "Akten");
        // The archive comes first, because AddFolder attaches each folder to it.
        m_pArchive = AddArchive(m_pDocument->GetProjekt());
        m_pArchive->SetBezeichnung(L"Archiv");
        m_pArchive->Set_Verzeichnis(CString((folder / "Archiv").c_str()));
        m_pPost = AddFolder(L"Post");
        m_pAkten = AddFolder(L"Akten");
        // Keywords are separated by semicolons. The four documents give Steuer three times,
        // Rechnung twice, and Post and abfall once each; the counts expected in the tests follow
        // from these lines.
        m_pStrom = AddDocument(*m_pPost, L"Strom", L"strom.pdf", L"Rechnung;Steuer");
        m_pWasser = AddDocument(*m_pPost, L"Wasser", L"wasser.pdf", L"Rechnung;Steuer");
        m_pBrief = AddDocument(*m_pPost, L"Brief", L"brief.pdf", L"Post;Steuer");
        m_pAkte = AddDocument(*m_pAkten, L"Akte", L"akte.pdf", L"abfall");
        m_pArchive->SetDocument(m_pDocument.get());
        OpenWindow();
        m_pFrame->SetSize(wxSize(1000, 780));
        PumpFor(50);
        // Only set now, after OpenWindow, because the tree belongs to the window opened there.
        m_Shell.pTree = m_pTree;
        m_Shell.pDocument = m_pDocument.get();

        // The pane comes from the program's own list of registrations.
        m_pPaneFrame = new wxFrame(wxTheApp->GetTopWindow(), wxID_ANY, wxT("Index"), wxPoint(0, 0),
                                   wxSize(1200, 420)); // the top window's
        const ShellPaneRegistration* pRegistration = FindShellPane(CIndex::paneId);
        EXPECT_NE(pRegistration, nullptr);
        m_pPane = dynamic_cast<CIndex*>(pRegistration->Create(m_pPaneFrame, true));
        EXPECT_NE(m_pPane, nullptr);
        ShellPaneEntries entries;
        pRegistration->Entries(m_pPane, entries);
        // The keyword index offered to the rest of the program must be this same pane under its
        // interface.
        EXPECT_EQ(entries.KeywordIndex, static_cast<IKeywordIndexPane*>(m_pPane));
        m_pPaneFrame->Show();
        m_pPaneFrame->SendSizeEvent();
        PumpFor(50);
    }
    ~IndexPaneTest() override
    {
        // The pane goes before the project window and its records, which belong to the base
        // fixture. The deletion is deferred, so events are pumped for a moment to carry it out.
        m_pPaneFrame->Destroy();
        PumpFor(30);
        SetClipboard(nullptr);
    }

    COrdner* AddFolder(const wchar_t* name)
    {
        // The name serves both as the label and as the folder's part of the path, so a directory
        // with this name must exist below "Archiv".
        auto* pFolder = new COrdner; // the archive's
        pFolder->SetPfad(name);
        pFolder->SetBezeichner(name);
        CObArray* pFolders = m_pArchive->GetOrdnerList();
        CTreeEntry::AttachAsChild(pFolder, pFolders, m_pArchive, 0);
        return pFolder;
    }
    CDokumentendatei* AddDocument(COrdner& folder, const wchar_t* bezeichnung, const wchar_t* dateiname,
                                  const wchar_t* keywords)
    {
        // The file is put where the records say it is: the archive's directory, the folder's path
        // and the file name. The path a document reports later therefore leads to a real file.
        const std::filesystem::path file = std::filesystem::path(m_Folder.Path()) / "Archiv" /
                                           CStringA(folder.GetPfad()).GetString() /
                                           CStringA(dateiname).GetString();
        CScratchFolder::Write(file.string(), "pdf");
        auto* pDocument = new CDokumentendatei; // the folder's
        pDocument->SetBezeichnung(bezeichnung);
        pDocument->SetDateiname(dateiname);
        pDocument->SetKeywort(keywords);
        CObArray* pDocuments = folder.GetDokumente();
        CTreeEntry::AttachAsChild(pDocument, pDocuments, &folder, 0);
        return pDocument;
    }

    CIndexListctrl& Keywords() const { return *m_pPane->GetKeywordList(); }
    CSuchListctrl& Documents() const { return *m_pPane->GetDocumentList(); }
    void RunPaneCommand(int nId)
    {
        // Sends the command straight to the pane, so that the menu of the refresh button need not
        // be opened.
        wxCommandEvent command(wxEVT_MENU, nId);
        m_pPane->GetEventHandler()->ProcessEvent(command);
        PumpFor(30);
    }
    // Finds a keyword's row, or -1. Column 1 holds the keyword and column 0 its count, so the
    // row's default text would be the number.
    long RowOf(const wxString& keyword) const
    {
        for (long row = 0; row < Keywords().GetItemCount(); ++row)
            if (Keywords().GetItemText(row, 1) == keyword)
                return row;
        return -1;
    }
    void SelectKeyword(const wxString& keyword)
    {
        const long row = RowOf(keyword);
        // Leaves only this helper when the keyword is not listed; the test goes on with the old
        // selection.
        ASSERT_GE(row, 0) << keyword;
        Keywords().SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        PumpFor(30);
    }
    // Loads the context menu anew on each call, because the state of the assign command depends on
    // the marked record and the open form at that moment.
    UINT AssignState() const
    {
        CMenu menu;
        EXPECT_TRUE(Keywords().LoadContextMenu(menu));
        CMenu* pPopup = menu.GetSubMenu(0);
        return pPopup != nullptr ? pPopup->GetMenuState(CIndexListctrl::AssignKeywordId, MF_BYCOMMAND)
                                 : static_cast<UINT>(-1);
    }

    // Declared first, so it is destroyed last of these members and the pane never outlives the
    // shell it asks for the project.
    CActiveProjectShell m_Shell;
    CWxClipboard m_Clipboard;
    CVerzeichnis* m_pArchive = nullptr;
    COrdner* m_pPost = nullptr;
    COrdner* m_pAkten = nullptr;
    CDokumentendatei* m_pStrom = nullptr;
    CDokumentendatei* m_pWasser = nullptr;
    CDokumentendatei* m_pBrief = nullptr;
    CDokumentendatei* m_pAkte = nullptr;
    wxFrame* m_pPaneFrame = nullptr;
    CIndex* m_pPane = nullptr;
};

TEST_F(IndexPaneTest, ItShowsItsControlsWithTheirTextsAndTooltipsAndIsRendered)
{
    CMFCMenuButton* pRefresh = m_pPane->GetRefreshButton();
    ASSERT_NE(pRefresh, nullptr);
    EXPECT_EQ(pRefresh->GetId(), CIndex::RefreshButtonId);
    EXPECT_EQ(pRefresh->GetLabel(), wxT("Aktualisieren"));
    ASSERT_NE(pRefresh->GetMenu(), nullptr);
    // Fetched by command id and without mnemonics, so the check holds for the plain text of each
    // entry.
    EXPECT_EQ(pRefresh->GetMenu()->GetLabelText(CIndex::RebuildWholeId), wxT("für den gesamten Bereich"));
    EXPECT_EQ(pRefresh->GetMenu()->GetLabelText(CIndex::RebuildBelowMarkedId),
              wxT("für Bereich unterhalb des markierten Projektbaumeintrags"));
    const struct
    {
        int nId;
        const wchar_t* tooltip;
    } buttons[] = {
        {CIndex::CopyToDirectoryId, L"Kopiert die Dokumente der Ergebnisliste in ein Zielverzeichnis"},
        {CIndex::CopyToClipboardId, L"Kopiert die Dokumente aus dem Suchfenster in die Zwischenablage"},
    };
    for (const auto& button : buttons)
    {
        auto* pButton = dynamic_cast<CMFCButton*>(m_pPane->FindWindow(button.nId));
        ASSERT_NE(pButton, nullptr) << button.nId;
        // The copy buttons show only a bitmap; their meaning is in the tooltip.
        EXPECT_TRUE(pButton->GetLabel().empty()) << button.nId;
        ASSERT_NE(pButton->GetToolTip(), nullptr) << button.nId;
        EXPECT_EQ(pButton->GetToolTip()->GetTip(), wxString(button.tooltip)) << button.nId;
        EXPECT_TRUE(pButton->GetBitmap().IsOk()) << button.nId;
    }
    const struct
    {
        const wchar_t* title;
        int width;
        // The alignment of the column: counts stand to the right, keywords to the left.
        int format;
    } columns[] = {{L"Anzahl", 32, wxLIST_FORMAT_RIGHT}, {L"Bezeichung", 656, wxLIST_FORMAT_LEFT}};
    ASSERT_EQ(Keywords().GetColumnCount(), 2);
    EXPECT_EQ(Keywords().GetId(), CIndex::KeywordListId);
    for (int i = 0; i < 2; ++i)
    {
        wxListItem column;
        column.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH | wxLIST_MASK_FORMAT);
        ASSERT_TRUE(Keywords().GetColumn(i, column));
        EXPECT_EQ(column.GetText(), wxString(columns[i].title));
        EXPECT_EQ(column.GetWidth(), columns[i].width);
        EXPECT_EQ(column.GetAlign(), columns[i].format) << i;
    }
    EXPECT_EQ(Documents().GetId(), CIndex::DocumentListId);
    EXPECT_EQ(Documents().GetColumnCount(), CSuchListctrl::ColumnCount);

    // A rebuild and a selected keyword fill both lists, so that the layout check and the picture
    // do not show an empty pane.
    RunPaneCommand(CIndex::RebuildWholeId);
    SelectKeyword(wxT("Rechnung"));
    EXPECT_EQ(ListFindings(CControlLayoutCheck(m_pPane).Findings()), "");
    // Rendered for a reviewer to look at; made by this test in the build folder.
    EXPECT_TRUE(RenderWindow(m_pPane, wxT("index_pane.png")));
}

TEST_F(IndexPaneTest, ThePanesOwnRefreshListsTheKeywordsInKeywordOrder)
{
    RunPaneCommand(CIndex::RebuildWholeId);
    // The order ignores case: "abfall" comes first, while by character codes it would stand behind
    // the three capitalised words.
    EXPECT_EQ(ColumnTexts(Keywords(), 1), (std::vector<std::string>{"abfall", "Post", "Rechnung", "Steuer"}));
    // The counts move with their keywords, so this also shows that whole rows were sorted.
    EXPECT_EQ(ColumnTexts(Keywords(), 0), (std::vector<std::string>{"1", "1", "2", "3"}));
}

TEST_F(IndexPaneTest, ARebuildFromOutsideListsTheKeywordsInAscendingCount)
{
    // The same walk as the pane's own refresh, but called through the interface, and it leaves the
    // list ordered by count.
    m_pPane->RebuildKeywordIndex(m_pDocument->GetProjekt());
    EXPECT_EQ(ColumnTexts(Keywords(), 0), (std::vector<std::string>{"1", "1", "2", "3"}));
    const std::vector<std::string> keywords = ColumnTexts(Keywords(), 1);
    // Fatal, because the lines below read the entries at 2 and 3. The two keywords with a count of
    // 1 are tied and their order is left open.
    ASSERT_EQ(keywords.size(), 4U);
    EXPECT_EQ(keywords[2], "Rechnung");
    EXPECT_EQ(keywords[3], "Steuer");
    // Sorts the rows already listed, without another rebuild.
    m_pPane->SortByKeyword();
    EXPECT_EQ(ColumnTexts(Keywords(), 1), (std::vector<std::string>{"abfall", "Post", "Rechnung", "Steuer"}));
    m_pPane->DeleteAllItems();
    EXPECT_EQ(Keywords().GetItemCount(), 0);
}

TEST_F(IndexPaneTest, TheRefreshBelowTheMarkedRecordWalksOnlyThatPart)
{
    // Only the one document in "Akten" lies below the marked record, so "abfall" remains as the
    // only keyword.
    SetMarkedRecord(m_pAkten);
    RunPaneCommand(CIndex::RebuildBelowMarkedId);
    EXPECT_EQ(ColumnTexts(Keywords(), 1), std::vector<std::string>{"abfall"});
    SetMarkedRecord(nullptr);
    // Without a marked record the rebuild has no starting point, but it still empties the list;
    // the row from the step before must not stay.
    RunPaneCommand(CIndex::RebuildBelowMarkedId);
    EXPECT_EQ(Keywords().GetItemCount(), 0) << "nothing marked";
    m_Shell.pDocument = nullptr;
    // The rebuild of the whole area starts at the active project, and with no active document
    // there is none to walk.
    RunPaneCommand(CIndex::RebuildWholeId);
    EXPECT_EQ(Keywords().GetItemCount(), 0) << "no active project";
}

TEST_F(IndexPaneTest, SelectingAKeywordListsItsDocumentsInWalkOrderAndShowsTheFirst)
{
    RunPaneCommand(CIndex::RebuildWholeId);
    // Created after the rebuild, so that only notices caused by selecting the keyword are
    // recorded.
    CContentRecorder recorder;
    SelectKeyword(wxT("Rechnung"));
    EXPECT_EQ(ColumnTexts(Documents(), 1), (std::vector<std::string>{"Strom", "Wasser"}));
    // A row also carries its record, not just its texts, and must lead to the very document in the
    // tree.
    EXPECT_EQ(Documents().GetRowRecord(0), m_pStrom);
    EXPECT_EQ(Documents().GetRowRecord(1), m_pWasser);
    const std::string post = (std::filesystem::path(m_Folder.Path()) / "Archiv" / "Post").string();
    // A search backwards from position 0 can match only at the start, so this tests that the path
    // begins with the folder.
    EXPECT_EQ(Documents().GetItemText(0, 2).utf8_string().rfind(post, 0), 0U)
        << Documents().GetItemText(0, 2);
    EXPECT_TRUE(Documents().GetItemText(0, 3).empty());
    EXPECT_TRUE(Documents().GetItemText(0, 4).empty()) << "the directory's size";
    // Two documents are listed, but only the first is announced, which is what brings it into
    // view.
    EXPECT_EQ(recorder.changed, std::vector<CTreeEntry*>{m_pStrom});
}

TEST_F(IndexPaneTest, ADocumentDeletedAfterTheRebuildIsNotListedForItsKeyword)
{
    RunPaneCommand(CIndex::RebuildWholeId);
    // Deleted after the index was built, so the keyword still has its row and can be selected. The
    // document must then be missing from the list, which may not hold on to the deleted record.
    ASSERT_EQ(m_pStrom->Delete(), 1);
    PumpFor(30);
    SelectKeyword(wxT("Rechnung"));
    EXPECT_EQ(ColumnTexts(Documents(), 1), std::vector<std::string>{"Wasser"});
}

TEST_F(IndexPaneTest, RowsAreColouredLightAndDarkerBlueByTurnsAndEnterIsConsumed)
{
    RunPaneCommand(CIndex::RebuildWholeId);
    // Even rows have the darker blue and odd rows the lighter one.
    EXPECT_EQ(Keywords().GetRowColor(0, 0), RGB(212, 212, 255));
    EXPECT_EQ(Keywords().GetRowColor(1, 0), RGB(236, 236, 255));
    // Changes the text in the count column of the first row, to show that the colour follows from
    // the row's position alone.
    Keywords().SetItem(0, 0, wxT("-"));
    EXPECT_EQ(Keywords().GetRowColor(0, 0), RGB(212, 212, 255)) << "no green row in the keyword list";
    CSignalCounter enter;
    enter.Connect(Keywords().m_SignalEnter);
    wxKeyEvent key(wxEVT_KEY_DOWN);
    // A key event made by hand has no key yet; the code is set directly.
    key.m_keyCode = WXK_RETURN;
    // True means that the key was consumed and is not handed on to the control.
    EXPECT_TRUE(Keywords().PreTranslateMessage(&key));
    EXPECT_EQ(enter.Count(), 1);
}

TEST_F(IndexPaneTest, TheKeywordIsAppendedToTheOpenFormOfTheMarkedDocument)
{
    RunPaneCommand(CIndex::RebuildWholeId);
    SelectKeyword(wxT("Steuer"));
    SetMarkedRecord(m_pAkte);
    // The document is marked, but without its open form the keyword has nowhere to go, so the
    // command is grey.
    EXPECT_EQ(AssignState() & MF_GRAYED, MF_GRAYED) << "no form open";

    Select(m_pAkte);
    // Marking alone does not open a form and opening alone is not relied on to mark, so both are
    // set to the same record.
    SetMarkedRecord(m_pAkte);
    auto* pForm = Form<CDokumentendatei_Dialog>();
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(AssignState() & MF_GRAYED, 0U);
    // Calls the handler of the menu command directly. It appends to the text in the open form,
    // with a semicolon between: "abfall" becomes "abfall;Steuer".
    Keywords().OnAssignKeyword();
    EXPECT_EQ(pForm->GetKeywordText(), CString(L"abfall;Steuer"));
    Keywords().OnAssignKeyword();
    // Existing keywords are not compared, so a second call adds the same one again.
    EXPECT_EQ(pForm->GetKeywordText(), CString(L"abfall;Steuer;Steuer")) << "appended again";
    // The tree's commit takes the text into the document.
    Select(m_pAkten);
    // Until the tree moves to another entry the text exists only in the form; selecting the folder
    // writes it to the document.
    EXPECT_EQ(m_pAkte->GetKeywort(), CString(L"abfall;Steuer;Steuer"));

    Select(m_pAkte);
    SetMarkedRecord(m_pAkte);
    // Fetched again, because the tree has left the earlier form and the old pointer must not be
    // used any more.
    pForm = Form<CDokumentendatei_Dialog>();
    ASSERT_NE(pForm, nullptr);
    // Empties the field, to show that the first keyword is entered without a semicolon in front.
    Type(CDokumentendatei_Dialog::KeywortEditId, wxString());
    Keywords().OnAssignKeyword();
    EXPECT_EQ(pForm->GetKeywordText(), CString(L"Steuer"));

    // Another record marked than the form shows.
    SetMarkedRecord(m_pBrief);
    EXPECT_EQ(AssignState() & MF_GRAYED, MF_GRAYED);
    // The direct call goes past the grey menu item, so the handler itself has to refuse when the
    // marked record is not the one in the form. Otherwise the keyword would end up in the wrong
    // document.
    Keywords().OnAssignKeyword();
    EXPECT_EQ(pForm->GetKeywordText(), CString(L"Steuer"));
}

TEST_F(IndexPaneTest, TheCopyButtonPutsTheListedDocumentsOnTheClipboard)
{
    RunPaneCommand(CIndex::RebuildWholeId);
    SelectKeyword(wxT("Rechnung"));
    ClickButton(m_pPane, CIndex::CopyToClipboardId);
    // One line for each listed document, in list order: its name, a tab, its full path and a
    // Windows line end, also after the last line.
    const CString expected =
        CString(L"Strom\t") + m_pStrom->GetFilePath() + L"\r\nWasser\t" + m_pWasser->GetFilePath() + L"\r\n";
    EXPECT_EQ(ClipboardText(), expected);
}
} // namespace
