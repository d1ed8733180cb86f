#include "OcrFixture.h"

#include "documents/DocumentMenuSeams.h"
#include "documents/RescanRequest.h"
#include "documents/ocr/OcrRegistration.h"
#include "folders/MappeMail.h"
#include "foundation/system/desktop/MailLauncher.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "shell/AiCommands.h"
#include "shell/InfoLine.h"
#include "shell/ShellPanes.h"

#include <map>

namespace
{
class CFakeViewer : public IViewerPane
{
public:
    void ShowFileInViewer(const CString&, CObject*) override {}
    void ShowInBrowser(const CString&) override {}
    void ReleaseImage() override {}
    void SetCurrentFile(const CString& path) override { CurrentFiles.push_back(path); }
    std::vector<CString> CurrentFiles;
};

class CFakePanes : public IShellPanes
{
public:
    IViewerPane* GetViewer() override { return &Viewer; }
    CFakeViewer Viewer;
};

class CFakeLauncher : public IMailLauncher
{
public:
    BOOL IsAvailable() override { return TRUE; }
    ULONG SendMail(const CMailMessage&) override { return Answer; }
    ULONG Answer = SUCCESS_SUCCESS;
};

struct Item
{
    CString text;
    bool separatorBefore;
    bool enabled;
};

std::map<UINT, Item> Items(CMenu* pMenu)
{
    std::map<UINT, Item> items;
    CMenu* pPopup = pMenu->GetSubMenu(0);
    bool separator = false;
    for (int i = 0; i < pPopup->GetMenuItemCount(); ++i)
    {
        const UINT id = pPopup->GetMenuItemID(i);
        const UINT state = pPopup->GetMenuState(i, MF_BYPOSITION);
        if (state & MF_SEPARATOR)
        {
            separator = true;
            continue;
        }
        CString text;
        pPopup->GetMenuString(i, text, MF_BYPOSITION);
        items[id] = {text, separator, (state & (MF_GRAYED | MF_DISABLED)) == 0};
        separator = false;
    }
    return items;
}
} // namespace

class DocumentMenuTest : public OcrTest
{
protected:
    DocumentMenuTest()
    {
        RegisterDocumentRecognition();
        SetShellPanes(&m_Panes);
    }
    ~DocumentMenuTest() override
    {
        SetShellPanes(nullptr);
        RegisterAiCommands({});
        SetKiDataApplier({});
        SetScanStarter({});
        RescanRequest::Pending = false;
        RescanRequest::Path.Empty();
    }
    CFakePanes m_Panes;
};

TEST_F(DocumentMenuTest, EveryItemHasItsTextAndIsEnabledByItsRule)
{
    m_Root.SetDateiname(CString((m_Folder / "Akte.tif").c_str()));
    CDokumentendatei* pPage = AddPageAt(m_Folder / "fehlt.tif");
    CScratchFolder::Write(m_Folder / "Akte.tif", "tif");

    CMenu* pMenu = m_Root.GetContextMenu();
    ASSERT_NE(pMenu, nullptr);
    const std::map<UINT, Item> items = Items(pMenu);
    const std::vector<std::tuple<UINT, const wchar_t*, bool>> expected = {
        {12533, L"Kopieren", true},
        {12534, L"Löschen", true},
        {12536, L"Bearbeiten", true},
        {12537, L"Löschen mit Bilddatei", true},
        {12538, L"Drucken", true},
        {12539, L"Als E-Mail versenden", true},
        {12540, L"Als PDF-Dokument speichern", m_Root.CanSaveAsPdf() != FALSE},
        {12541, L"Dateiname in die Zwischenablage", true},
        {12542, L"Datei im Explorer anzeigen", true},
        {12543, L"Als Vorlage für neues Dokument", true},
        {12544, L"Neue Version erstellen", true},
        {12545, L"Markierte Dokumente als Folgeseiten einordnen", false},
        {12546, L"Dokument ist doch keine Folgeseite", false},
        {12547, L"Seite erneut scannen", true},
        {12548, L"Texterkennung aufrufen", true},
        {12549, L"KI-Daten übernehmen", false},
        {12550, L"Neue KI-Analyse starten", false},
        {12590, L"Dokument mit KI benennen", false},
        {12551, L"Text kopieren", true},
        {12552, L"Wiedervorlage", true},
    };
    EXPECT_EQ(items.size(), 21u);
    for (const auto& [id, text, enabled] : expected)
    {
        ASSERT_EQ(items.count(id), 1u) << id;
        EXPECT_EQ(items.at(id).text, CString(text)) << id;
        EXPECT_EQ(items.at(id).enabled, enabled) << id;
        EXPECT_EQ(items.at(id).separatorBefore, id == 12549 || id == 12552) << id;
    }

    const std::map<UINT, Item> pageItems = Items(pPage->GetContextMenu());
    EXPECT_TRUE(pageItems.at(12546).enabled);
    EXPECT_FALSE(pageItems.at(12542).enabled);
}

TEST_F(DocumentMenuTest, TheAiItemsAreEnabledOnceTheirFunctionsAreRegistered)
{
    m_Root.SetDateiname(L"/fixed/Akte.tif");
    AiCommands ai;
    ai.AnalyseDocument = [](CTreeEntry*) {};
    ai.NameDocumentThroughChat = [](CTreeEntry*) {};
    RegisterAiCommands(ai);
    SetKiDataApplier([](CDokumentendatei&) {});

    const std::map<UINT, Item> items = Items(m_Root.GetContextMenu());

    EXPECT_TRUE(items.at(12549).enabled);
    EXPECT_TRUE(items.at(12550).enabled);
    EXPECT_TRUE(items.at(12590).enabled);
}

TEST_F(DocumentMenuTest, RescanningKeepsTheRequestOnlyWhenTheScanStarts)
{
    m_Root.SetDateiname(L"/fixed/Akte.tif");
    SetScanStarter([] { return 0; });
    m_Root.OnCommand(12547);
    EXPECT_FALSE(RescanRequest::Pending);
    EXPECT_TRUE(RescanRequest::Path.IsEmpty());
    EXPECT_TRUE(m_Panes.Viewer.CurrentFiles.empty());

    SetScanStarter([] { return 1; });
    m_Root.OnCommand(12547);
    EXPECT_TRUE(RescanRequest::Pending);
    EXPECT_EQ(RescanRequest::Path, CString(L"/fixed/Akte.tif"));
    EXPECT_EQ(m_Panes.Viewer.CurrentFiles, std::vector<CString>{L""});
}

TEST_F(DocumentMenuTest, AFollowUpForARecordWithoutTreeDocumentMakesNothing)
{
    m_Root.OnCommand(12552);
    EXPECT_EQ(m_Root.GetWiedervorlagen() == nullptr ? 0 : m_Root.GetWiedervorlagen()->GetSize(), 0);
}

TEST_F(DocumentMenuTest, TheSentTextIsShownOnlyWhenTheMailProgramTookTheMail)
{
    m_Root.SetDateiname(L"/fixed/Akte.tif");
    std::vector<CString> infoTexts;
    SetInfoTextSetter([&infoTexts](const CString& text) { infoTexts.push_back(text); });
    SetEMailComposer([](CString& an, CString& betreff, CString& text) {
        an = L"x@y";
        betreff = L"Akte";
        text = L"Anbei";
        return TRUE;
    });
    CFakeLauncher launcher;
    SetMailLauncher(&launcher);
    ScopedMessageBoxScript boxes;

    m_Root.OnCommand(12539);
    EXPECT_EQ(infoTexts, (std::vector<CString>{L"Sende E-Mail an x@y", L"Email an x@y gesendet"}));

    infoTexts.clear();
    launcher.Answer = MAPI_E_FAILURE;
    m_Root.OnCommand(12539);
    EXPECT_EQ(infoTexts, std::vector<CString>{L"Sende E-Mail an x@y"});

    SetMailLauncher(nullptr);
    SetEMailComposer({});
    SetInfoTextSetter({});
}

TEST(DocumentMenuCommands, TheFileManagerIsAskedToShowTheFileByItsAddress)
{
    const std::vector<CString> expected = {L"call", L"--session", L"--dest", L"org.freedesktop.FileManager1",
                                           L"--object-path", L"/org/freedesktop/FileManager1", L"--method",
                                           L"org.freedesktop.FileManager1.ShowItems",
                                           L"['file:///home/a/O%27Brien%20Brief%C3%A4.tif']", L""};
    EXPECT_EQ(ShowItemsArguments(L"/home/a/O'Brien Briefä.tif"), expected);
    EXPECT_EQ(WithSingleBackslashAfterColon(L"C:\\\\Akte\\\\x.tif"), CString(L"C:\\Akte\\\\x.tif"));
}
