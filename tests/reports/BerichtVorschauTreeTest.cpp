// The report preview in a tree: its refresh through CSetup_Bericht, the clipboard, its
// context menu and commands, pasting behind it, the print and save requests and its
// removal from the tree.
#include "CStringPrinting.h"
#include "PreviewTestSupport.h"

#include "../foundation/system/files/ScratchFolder.h"
#include "../platform/MemoryOleClipboard.h"

#include "foundation/text/encodings/Windows1252.h"
#include "foundation/text/html/IdentifierTexts.h"
#include "model/ErrorWindow.h"
#include "model/ObserverRegistries.h"
#include "model/RecordRequests.h"
#include "platform/Exceptions.h"
#include "platform/Menu.h"
#include "platform/OleDataObject.h"
#include "platform/RegisteredNames.h"
#include "reports/ReportCommands.h"
#include "shell/SharedContextMenus.h"

#include <string>
#include <vector>

namespace
{
// The text "(none)" keeps a format that was not offered apart from one that was offered with no
// bytes.
std::string Ansi(const std::vector<BYTE>* pBytes)
{
    return pBytes != nullptr ? std::string(pBytes->begin(), pBytes->end()) : std::string("(none)");
}

// Registering a name again yields the id it already has, so this finds the formats that the copy
// code registered under the same names.
CLIPFORMAT Format(const wchar_t* name)
{
    return static_cast<CLIPFORMAT>(RegisterClipboardFormatW(name));
}

// A data object that offers the text under the format, as zero-terminated UTF-16.
class CTextOnClipboard
{
public:
    // The order counts: the source has to be on the clipboard before the data object attaches to
    // it. Each UTF-16 unit goes in low byte first, so L"a" becomes 61 00 and is followed by the
    // two zero bytes of the terminator.
    CTextOnClipboard(CLIPFORMAT format, const CString& text)
    {
        std::vector<BYTE> bytes;
        for (char16_t unit : ToUTF16(text))
        {
            bytes.push_back(static_cast<BYTE>(unit & 0xFF));
            bytes.push_back(static_cast<BYTE>(unit >> 8));
        }
        bytes.push_back(0);
        bytes.push_back(0);
        auto source = std::make_unique<COleDataSource>();
        source->CacheGlobalData(format, std::move(bytes));
        m_Clipboard.SetDataSource(std::move(source));
        m_Object.AttachClipboard();
    }
    COleDataObject* Get() { return &m_Object; }

private:
    // Declared before the data object, so it is destroyed after it and the object never outlives
    // the clipboard it is attached to.
    CMemoryOleClipboard m_Clipboard;
    COleDataObject m_Object;
};

struct ShownError
{
    CString message;
    CString title;
};

// Catches what the error window would show, for the lifetime of the object.
class CErrorWindowCatcher
{
public:
    CErrorWindowCatcher()
    {
        // The callback holds this, so the catcher must stay where it was built. The destructor
        // takes the callback out again, or a later error would write into a dead vector.
        SetErrorWindowShower(
            [this](const CString& message, const CString& title)
            {
                shown.push_back({message, title});
                return 1;
            });
    }
    ~CErrorWindowCatcher() { SetErrorWindowShower(nullptr); }
    std::vector<ShownError> shown;
};

// Catches the commands a preview sends the main window.
class CCommandCatcher
{
public:
    CCommandCatcher()
    {
        // The sender is global as well, so it is bound to the lifetime of this object and reset in
        // the destructor.
        SetReportCommandSender([this](UINT id) { sent.push_back(id); });
    }
    ~CCommandCatcher() { SetReportCommandSender(nullptr); }
    std::vector<UINT> sent;
};

TEST_F(PreviewTreeTest, ARefreshSendsTheEmptiedReportUpAndKeepsItsLines)
{
    // Runs when the setup request reaches the root, in the middle of Refresh. The check inside
    // therefore sees the report between emptying and filling.
    m_Root.m_Fill = [](CBericht& report)
    {
        EXPECT_EQ(report.GetEntries(), nullptr) << "emptied before it goes up";
        report.AddHeading(L"Titel");
        report.AddText(L"Zeile", 0, 5, 20);
    };
    // A position left over from earlier drawing; the refresh has to bring it back to 0.
    m_pPreview->GetReport()->SetPosY(500);
    m_pPreview->SetName(L"Monatsbericht");
    m_pPreview->Refresh();
    EXPECT_EQ(m_Root.m_Setups, 1);
    EXPECT_EQ(m_Root.m_SetupText, CString(L"Monatsbericht"));
    EXPECT_EQ(m_pPreview->GetReport()->GetPosY(), 0);
    // The heading gives three lines and the body text two, each with its closing empty line, which
    // makes the five lines counted below.
    const std::vector<CString> expected{L"Titel", L"=====", L"", L"Zeile", L""};
    std::vector<CString> lines;
    for (INT_PTR i = 0; i < m_pPreview->GetPreviewLines().GetSize(); ++i)
        lines.push_back(m_pPreview->GetPreviewLines()[i]);
    EXPECT_EQ(lines, expected);

    m_pPreview->Refresh();
    EXPECT_EQ(m_pPreview->GetPreviewLines().GetSize(), 5) << "filled anew, not added to";
    EXPECT_EQ(m_pPreview->GetReport()->GetEntries()->GetSize(), 2);
}

TEST_F(PreviewTreeTest, WithoutAnAnswerThePreviewStaysEmpty)
{
    // This preview has no parent, so its request finds nobody to fill the report. The report stays
    // empty and the refresh ends without an error.
    CBericht_Vorschau alone;
    alone.Refresh();
    EXPECT_EQ(alone.GetPreviewLines().GetSize(), 0);
    EXPECT_EQ(alone.GetReport()->GetEntries(), nullptr);
    alone.SetReport(nullptr);
    alone.Refresh();
    EXPECT_NE(alone.GetReport(), nullptr) << "a preview without report gets a new one";
}

// Serves as an identity: its address is the key under which the observer is registered and later
// removed.
class CContentSubscriber : public CObject
{
};

TEST_F(PreviewTreeTest, AContentChangeRefreshesThenTellsTheObservers)
{
    m_Root.m_Fill = [](CBericht& report) { report.AddEntry(new CLinesEntry({L"a"})); };
    CContentSubscriber subscriber;
    // Starts at -1 so that an observer that was never told differs from one told while the preview
    // was still empty. The expected 1 proves that the refresh ran first.
    INT_PTR linesWhenTold = -1;
    SubscribeEntryContentChanged(
        [&](CTreeEntry* pEntry, CObject*)
        {
            if (pEntry == m_pPreview)
                linesWhenTold = m_pPreview->GetPreviewLines().GetSize();
        },
        &subscriber);
    m_pPreview->NotifyContentChanged();
    // The callback holds references to locals of this test, so it must be gone before they are.
    UnsubscribeEntryContentChanged(PtrKeyStr(&subscriber));
    EXPECT_EQ(m_Root.m_Setups, 1);
    EXPECT_EQ(linesWhenTold, 1);
}

TEST_F(PreviewTreeTest, CopyingAnEmptyReportPlacesTheRtfFrameAndNoText)
{
    CMemoryOleClipboard clipboard;
    m_pPreview->CopyToClipboard();
    ASSERT_NE(clipboard.m_source, nullptr);
    // An empty report still gives valid RTF: the header and the closing brace. Both format names
    // get the same bytes, while plain text is not offered at all.
    const std::string frame = ToUTF8(CString(ReportRtfHeader)) + "}";
    EXPECT_EQ(Ansi(clipboard.m_source->GetCachedData(Format(L"Rich Text Format"))), frame);
    EXPECT_EQ(Ansi(clipboard.m_source->GetCachedData(Format(L"text/rtf"))), frame);
    EXPECT_EQ(clipboard.m_source->GetCachedData(CF_TEXT), nullptr);
}

TEST_F(PreviewTreeTest, TheCopiedTextEndsEveryLineWithALineFeedInTheAnsiCodePage)
{
    CMemoryOleClipboard clipboard;
    m_pPreview->GetReport()->AddEntry(new CLinesEntry({L"a", L"b"}));
    m_pPreview->CopyToClipboard();
    EXPECT_EQ(Ansi(clipboard.m_source->GetCachedData(CF_TEXT)), "a\nb\n");

    // Without this, the second copy would still contain the lines a and b.
    m_pPreview->GetReport()->Clear();
    m_pPreview->GetReport()->AddEntry(new CLinesEntry({L"Größe €"}));
    m_pPreview->OnCommand(ID_BERICHT_KOPIEREN);
    // In Windows-1252 the euro sign is the single byte 80. The literal is split because the letter
    // e is a hex digit and would be read as part of \xDF.
    EXPECT_EQ(Ansi(clipboard.m_source->GetCachedData(CF_TEXT)), "Gr\xF6\xDF"
                                                                "e \x80\n");
}

TEST_F(PreviewTreeTest, TheContextMenuIsTheSharedMenuLoadedAnew)
{
    // The second round shows that loading anew replaces the items: a menu that was added to would
    // have four entries in its popup instead of two.
    for (int round = 0; round < 2; ++round)
    {
        CMenu* pMenu = m_pPreview->GetContextMenu();
        ASSERT_EQ(pMenu, GetSharedContextMenu(10545));
        ASSERT_EQ(pMenu->GetMenuItemCount(), 1);
        CString text;
        pMenu->GetMenuString(0, text, MF_BYPOSITION);
        EXPECT_EQ(text, CString(L"&Popupmenü"));
        CMenu* pPopup = pMenu->GetSubMenu(0);
        ASSERT_NE(pPopup, nullptr);
        ASSERT_EQ(pPopup->GetMenuItemCount(), 2) << "round " << round;
        EXPECT_EQ(pPopup->GetMenuItemID(0), ID_BERICHT_KOPIEREN);
        EXPECT_EQ(pPopup->GetMenuItemID(1), ID_BERICHT_DRUCKEN);
        pPopup->GetMenuString(0, text, MF_BYPOSITION);
        EXPECT_EQ(text, CString(L"&Kopieren"));
        pPopup->GetMenuString(1, text, MF_BYPOSITION);
        EXPECT_EQ(text, CString(L"&Drucken"));
        // Looks the commands up by id from the outer menu, which also searches the popup, and
        // checks that neither is greyed or disabled.
        for (UINT id : {ID_BERICHT_KOPIEREN, ID_BERICHT_DRUCKEN})
            EXPECT_EQ(pMenu->GetMenuState(id, MF_BYCOMMAND) & (MF_DISABLED | MF_GRAYED), 0u) << id;
    }
}

TEST_F(PreviewTreeTest, PrintingSendsThePrintCommandToTheMainWindow)
{
    // Comes before the catcher exists, so printing without a sender must simply return. The
    // catcher then sees one command, the one from ID_BERICHT_DRUCKEN.
    m_pPreview->Print();
    CCommandCatcher commands;
    EXPECT_EQ(m_pPreview->OnCommand(ID_BERICHT_DRUCKEN), 1);
    EXPECT_EQ(m_pPreview->OnCommand(ID_BERICHT_KOPIEREN), 1);
    // The preview sends 57607 but does not handle it itself. The 0 leaves the command to others,
    // and nothing more is sent.
    EXPECT_EQ(m_pPreview->OnCommand(57607), 0);
    EXPECT_EQ(commands.sent, (std::vector<UINT>{57607}));
    EXPECT_EQ(m_pPreview->OnUpdateCommand(ID_BERICHT_DRUCKEN, nullptr), 1);
    EXPECT_EQ(m_pPreview->OnUpdateCommand(ID_BERICHT_KOPIEREN, nullptr), 1);
    EXPECT_EQ(m_pPreview->OnUpdateCommand(57607, nullptr), 0);
}

TEST_F(PreviewTreeTest, APreviewPastedBehindComesRightAfterItAndIsMarked)
{
    // A second preview behind the first tells the two ways of inserting apart: the pasted one must
    // land at index 1, where appending would put it at index 2.
    CBericht_Vorschau* pLast = AddPreview();
    pLast->SetDocument(&m_Document);
    CTextOnClipboard data(
        g_cfBericht_Vorschau,
        L"<?xml version=\"1.0\" ?><Root><Bericht_Vorschau TypeOf=\"Bericht_Vorschau\" iID=\"7\" /></Root>");
    // Drops the hints from the setup, so that the last one checked below comes from the paste.
    m_View.hints.clear();
    EXPECT_TRUE(m_pPreview->PasteBehind(data.Get()));
    ASSERT_EQ(m_Root.m_pChildren->GetSize(), 3);
    EXPECT_EQ(m_Root.m_pChildren->GetAt(0), m_pPreview);
    auto* pPasted = dynamic_cast<CBericht_Vorschau*>(m_Root.m_pChildren->GetAt(1));
    ASSERT_NE(pPasted, nullptr);
    EXPECT_EQ(m_Root.m_pChildren->GetAt(2), pLast);
    ASSERT_NE(pPasted->GetDataNote(), nullptr);
    EXPECT_EQ(pPasted->GetDataNote()->GetId(), 7);
    EXPECT_EQ(pPasted->GetParent(), &m_Root);
    EXPECT_EQ(GetMarkedRecord(), pPasted);
    ASSERT_FALSE(m_View.hints.empty());
    EXPECT_EQ(m_View.hints.back().hint, 5);
}

TEST_F(PreviewTreeTest, TextThatHoldsNoPreviewPastesNothing)
{
    // The three texts fail at different points: the first is no XML, the second has no preview
    // below its root, and the third has the preview as the root itself instead of below one.
    for (const wchar_t* text : {L"kein XML", L"<Root><Ordner /></Root>", L"<Bericht_Vorschau />"})
    {
        CTextOnClipboard data(g_cfBericht_Vorschau, text);
        EXPECT_FALSE(m_pPreview->PasteBehind(data.Get())) << ToUTF8(text);
        EXPECT_EQ(m_Root.m_pChildren->GetSize(), 1);
    }
    CMemoryOleClipboard empty;
    COleDataObject nothing;
    nothing.AttachClipboard();
    EXPECT_FALSE(m_pPreview->PasteBehind(&nothing));
}

TEST_F(PreviewTreeTest, APreviewWithoutParentReadsThePastedOneAndDropsIt)
{
    CBericht_Vorschau alone;
    // Uses the general text format instead of the preview's own, so the paste must accept that as
    // well. The element has neither TypeOf nor iID and still counts as a preview.
    CTextOnClipboard data(CF_UNICODETEXT, L"<Root><Bericht_Vorschau /></Root>");
    // TRUE says that a preview was read, not that it was inserted; without a parent there is no
    // list to put it in, and the root's list keeps its one child.
    EXPECT_TRUE(alone.PasteBehind(data.Get()));
    EXPECT_EQ(m_Root.m_pChildren->GetSize(), 1);
}

TEST_F(PreviewTreeTest, ARequestThatCannotMarkThePreviewShowsWhy)
{
    CErrorWindowCatcher errors;
    CCommandCatcher commands;
    m_Root.m_ErrorText = L"Der Drucker fehlt.";
    CBericht_Vorschau* pOther = AddPreview();
    // Makes the view refuse the mark. The request then stops before printing, and the message
    // joins its own sentence with the error text of the root.
    m_View.marks = false;
    CPrint_Bericht print;
    EXPECT_EQ(pOther->Accept(&print), 1);
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0].message, CString(L"Bericht konnte nicht markiert werden. Der Drucker fehlt."));
    EXPECT_EQ(errors.shown[0].title, CString());
    EXPECT_TRUE(commands.sent.empty());

    CSave_Bericht save;
    // The path cannot be written, yet no exception comes: without the mark the save request ends
    // before it opens the file and shows the second error instead.
    save.SetFileName(L"/nonexistent/bericht.txt");
    pOther->Accept(&save);
    EXPECT_EQ(errors.shown.size(), 2u);
}

TEST_F(PreviewTreeTest, APrintRequestMarksThePreviewAndPrintsIt)
{
    CUiThreadScope uiThread;
    // Counts the rounds of message handling, so the waits around the print command can be seen.
    CFakeUiLoop loop(m_Clock, nullptr);
    CErrorWindowCatcher errors;
    CCommandCatcher commands;
    CPrint_Bericht print;
    EXPECT_EQ(m_pPreview->Accept(&print), 1);
    EXPECT_EQ(GetMarkedRecord(), m_pPreview);
    EXPECT_EQ(commands.sent, (std::vector<UINT>{57607}));
    EXPECT_TRUE(errors.shown.empty());
    EXPECT_GE(loop.Rounds(), 10) << "the views had half a second before and after";
}

TEST_F(PreviewTreeTest, ASaveRequestWritesTheLinesWithCrLf)
{
    CScratchFolder folder;
    m_Root.m_Fill = [](CBericht& report) { report.AddEntry(new CLinesEntry({L"a", L"Größe"})); };
    // Fills the lines through the root first; the save request then has something to write.
    m_pPreview->Refresh();
    CSave_Bericht save;
    save.SetFileName(CString((folder / "bericht.txt").c_str()));
    m_pPreview->Accept(&save);
    // The file is UTF-8 with a byte order mark and CR LF, unlike the clipboard text, which has a
    // line feed alone and the ANSI code page. The literal is split before a and e because both are
    // hex digits.
    EXPECT_EQ(CScratchFolder::Read(folder / "bericht.txt"), "\xEF\xBB\xBF"
                                                            "a\r\nGr\xC3\xB6\xC3\x9F"
                                                            "e\r\n");
    EXPECT_EQ(GetMarkedRecord(), m_pPreview);
}

TEST_F(PreviewTreeTest, ASaveRequestThatCannotWriteRaisesTheFileException)
{
    CSave_Bericht save;
    save.SetFileName(L"/nonexistent/folder/bericht.txt");
    bool raised = false;
    try
    {
        m_pPreview->Accept(&save);
    }
    catch (CFileException* e)
    {
        raised = true;
        // The exception is thrown by pointer, so the handler that ends it has to free it with
        // Delete.
        e->Delete();
    }
    EXPECT_TRUE(raised);
}

TEST_F(PreviewTreeTest, RemovingTheMarkedPreviewClearsTheMarkAndTellsTheViews)
{
    SetMarkedRecord(m_pPreview);
    // Marking the record may leave hints of its own; clearing them makes the last hint the one
    // from the removal.
    m_View.hints.clear();
    EXPECT_TRUE(m_pPreview->RemoveEntryFromParent());
    EXPECT_EQ(GetMarkedRecord(), nullptr);
    EXPECT_EQ(m_Root.m_pChildren->GetSize(), 0);
    ASSERT_FALSE(m_View.hints.empty());
    EXPECT_EQ(m_View.hints.back().hint, 4);
    EXPECT_TRUE(m_Document.IsModified());
}

TEST_F(PreviewTreeTest, ARecordOutsideAListOrADocumentIsNotRemoved)
{
    CBericht_Vorschau alone;
    // Three ways to be refused: a record without a parent, a null record, and a record in a list
    // with no document to be found.
    EXPECT_FALSE(alone.RemoveEntryFromParent());
    EXPECT_FALSE(RemoveEntryFromParent(nullptr));
    CBericht_Vorschau* pUnbound = AddPreview();
    pUnbound->SetDocument(nullptr);
    // Clearing the preview's own document is not enough, as the root above it still has one; both
    // must be without it before the removal is refused and the two children stay.
    m_Root.SetDocumentOnly(nullptr);
    EXPECT_FALSE(pUnbound->RemoveEntryFromParent()) << "no document above it";
    EXPECT_EQ(m_Root.m_pChildren->GetSize(), 2);
}
} // namespace
