/*
 * Tests the viewer's option object: the switches it reads from the global options, and the popup
 * menu it builds and then serves by command number. The fixture puts recording lambdas in place of
 * the external opener and the browser view, and the tests compare what these collected. Command
 * 2000 opens the shown file, 2001 makes a new version of a document's file, and 2002 puts a new
 * document made from the shown file into the current folder. Options, current folder, opener and
 * name dialog are process-wide, so SetUp and TearDown bracket every test.
 */
#include "viewer/OrvaFotoWinOptions.h"

#include "documents/DocumentCommandSeams.h"
#include "documents/Dokumentendatei.h"
#include "model/CurrentFolder.h"
#include "model/UpWalkVisitors.h"
#include "model/VisitorTypes.h"
#include "options/Options.h"
#include "platform/MessageBox.h"
#include "viewer/ExternalOpen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace
{
// A folder that takes new files and records the templates handed to it.
class CTakingFolder : public CTreeEntry
{
public:
    // Answers two visitors itself and leaves the others to the base class. The first only asks
    // whether a new file may be put here, and SetAllowed(1) is what makes menu item 2002 appear.
    // The second does the insertion, recorded as "source -> new name".
    int AcceptToTop(CToTop* pVisitor) override
    {
        if (auto* pCan = EnabledVisitorOfKind<CCanInsertNewFile>(pVisitor))
        {
            pCan->SetAllowed(1);
            return 1;
        }
        if (auto* pInsert = EnabledVisitorOfKind<CInsertNewFile>(pVisitor))
        {
            inserted.push_back(pInsert->GetSourceFile() + L" -> " + pInsert->GetNewName());
            return 1;
        }
        return CTreeEntry::AcceptToTop(pVisitor);
    }
    std::vector<CString> inserted;
};

class OrvaFotoWinOptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Saved.reset(g_Options.Clone());
        g_Options.ResetToDefaults();
        g_pCurrentFolder = nullptr;
        SetExternalOpener([this](const CString& path) { m_Opened.push_back(path); });
        // The lambda reads m_Shown at the time of the call, so a test may set the file name after
        // SetUp has run.
        m_Options.SetShownFileName([this] { return m_Shown; });
        m_Options.SetShowInBrowser([this](const CString& page) { m_Browsed.push_back(page); });
    }
    // The opener holds this fixture's address, and the name dialog and the current folder may
    // refer to locals of the test body. All three are reset here so that a later test cannot reach
    // objects that are gone.
    void TearDown() override
    {
        g_pCurrentFolder = nullptr;
        SetExternalOpener({});
        SetNewNameDialog({});
        g_Options.ResetToDefaults();
        g_Options.SetErweiterungen_Schnellansicht(m_Saved->GetErweiterungen_Schnellansicht());
    }

    // Returns the item numbers in menu order, so comparing with a vector checks the order as well
    // as the set. The items lie in the first submenu; without one the list stays empty and the
    // comparison fails instead of crashing.
    std::vector<UINT> PopupItems(CObject* pRecord)
    {
        CMenu menu;
        m_Options.BuildPopupMenu(menu, L"/a/b.pdf", pRecord);
        std::vector<UINT> ids;
        CMenu* pPopup = menu.GetSubMenu(0);
        CString text;
        menu.GetMenuString(0, text, MF_BYPOSITION);
        EXPECT_EQ(text, CString(L"Popupmenu"));
        for (int i = 0; pPopup != nullptr && i < pPopup->GetMenuItemCount(); ++i)
            ids.push_back(pPopup->GetMenuItemID(i));
        return ids;
    }

    std::unique_ptr<COptions> m_Saved;
    COrvaFotoWinOptions m_Options;
    CString m_Shown;
    std::vector<CString> m_Opened;
    std::vector<CString> m_Browsed;
};

// The general Office switch overrules the three single ones: with all three at 1 and the general
// one at 0, each query gives 0. Once it is 1 again the single values count, so Excel at 0 stays
// off while Word and Outlook are on.
TEST_F(OrvaFotoWinOptionsTest, WithOfficeConversionOffNoOfficeConverterIsOn)
{
    g_Options.SetWord_Dokumente_fur_Preview_konvertieren(1);
    g_Options.SetExcel_Dokumente_fur_Preview_konvertieren(1);
    g_Options.SetOutlook_Msg_Dateien_fur_Preview_konvertieren(1);
    g_Options.SetMicrosoft_Office_fur_Preview_konvertieren(0);
    EXPECT_EQ(m_Options.IsWordConversionOn(), 0);
    EXPECT_EQ(m_Options.IsExcelConversionOn(), 0);
    EXPECT_EQ(m_Options.IsOutlookConversionOn(), 0);
    g_Options.SetMicrosoft_Office_fur_Preview_konvertieren(1);
    g_Options.SetExcel_Dokumente_fur_Preview_konvertieren(0);
    EXPECT_EQ(m_Options.IsWordConversionOn(), 1);
    EXPECT_EQ(m_Options.IsExcelConversionOn(), 0);
    EXPECT_EQ(m_Options.IsOutlookConversionOn(), 1);
}

TEST_F(OrvaFotoWinOptionsTest, DefaultsStartFittedToTheWidthWithNoConversionAndGifOnce)
{
    EXPECT_EQ(m_Options.IsFitWidthAtLoad(), 1);
    EXPECT_EQ(m_Options.IsOfficeConversionOn(), 0);
    EXPECT_EQ(m_Options.IsLibreOfficeConversionOn(), 0);
    EXPECT_EQ(m_Options.IsBatchConversionOn(), 0);
    const CString list = m_Options.GetQuickViewExtensions();
    EXPECT_EQ(list, CString(L".tif .jpg .gif .pdf .htm .html .png"));
    // In the default list ".gif" starts at index 10, after two entries of four characters and a
    // blank each. The second search starts at 11 and must find nothing, which proves that the
    // entry stands there once.
    const int nFirst = list.Find(L".gif");
    EXPECT_GE(nFirst, 0);
    EXPECT_EQ(list.Find(L".gif", nFirst + 1), -1);
}

// Item 2000 is there even without a record, 2001 needs a document, and 2002 depends on the current
// folder alone. A document with the taking folder current therefore gives all three.
TEST_F(OrvaFotoWinOptionsTest, PopupItemsFollowTheRecordAndTheCurrentFolder)
{
    CDokumentendatei document;
    CTreeEntry followUp;
    EXPECT_EQ(PopupItems(&document), (std::vector<UINT>{2000, 2001}));
    EXPECT_EQ(PopupItems(&followUp), (std::vector<UINT>{2000}));
    EXPECT_EQ(PopupItems(nullptr), (std::vector<UINT>{2000}));
    CTakingFolder folder;
    g_pCurrentFolder = &folder;
    EXPECT_EQ(PopupItems(nullptr), (std::vector<UINT>{2000, 2002}));
    EXPECT_EQ(PopupItems(&document), (std::vector<UINT>{2000, 2001, 2002}));
}

TEST_F(OrvaFotoWinOptionsTest, NewVersionRunsOnlyForADocument)
{
    // The new version opens the file itself afterwards: a silent "xdg-open" stands first on PATH.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "orva-viewer-version";
    std::filesystem::create_directories(folder / "bin");
    std::ofstream(folder / "bin" / "xdg-open") << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(folder / "bin" / "xdg-open", std::filesystem::perms::owner_all);
    std::ofstream(folder / "Brief.pdf") << "pdf";
    const std::string oldPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    setenv("PATH", ((folder / "bin").string() + ":" + oldPath).c_str(), 1);

    CDokumentendatei document;
    document.SetDateiname(CString((folder / "Brief.pdf").wstring().c_str()));
    // A document in no folder reads its name in the working directory: the version of
    // its file elsewhere is made after the question about files outside, answered Yes.
    ScopedMessageBoxScript boxes({IDYES});
    CTreeEntry followUp;
    // None of these three calls may do anything: 2001 with a record that is no document, 2001 with
    // no record, and a number the menu does not have. The one scripted answer must still be unused
    // when the real call comes.
    m_Options.OnPopupCommand(2001, &followUp);
    m_Options.OnPopupCommand(2001, nullptr);
    m_Options.OnPopupCommand(4711, &document);
    EXPECT_FALSE(std::filesystem::exists(folder / "Brief.pdf_0001"));
    EXPECT_TRUE(boxes.Shown().empty());
    m_Options.OnPopupCommand(2001, &document);
    EXPECT_TRUE(std::filesystem::exists(folder / "Brief.pdf_0001"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Brief.pdf_0002"));
    EXPECT_EQ(boxes.Shown().size(), 1u);

    setenv("PATH", oldPath.c_str(), 1);
    std::filesystem::remove_all(folder);
}

// An unreadable file must leave both recorders empty, so the viewer does not lose its page for a
// file that cannot be opened. For a readable file the browser is first sent to an empty page,
// which lets go of the shown file, and the opener gets the unchanged path.
TEST_F(OrvaFotoWinOptionsTest, OpeningInTheEditorReleasesTheFileFirstAndSkipsAnUnreadableOne)
{
    m_Shown = L"/nicht/da.pdf";
    m_Options.OnPopupCommand(2000, nullptr);
    EXPECT_TRUE(m_Opened.empty());
    EXPECT_TRUE(m_Browsed.empty());

    const std::filesystem::path file = std::filesystem::temp_directory_path() / "orva-editor.txt";
    std::ofstream(file) << "x";
    m_Shown = CString(file.wstring().c_str());
    m_Options.OnPopupCommand(2000, nullptr);
    ASSERT_EQ(m_Browsed.size(), 1u);
    // "/empty.htm" has ten characters; the folder before it is left open.
    EXPECT_TRUE(m_Browsed[0].Right(10) == L"/empty.htm");
    EXPECT_EQ(m_Opened, (std::vector<CString>{m_Shown}));
    std::filesystem::remove(file);
}

TEST_F(OrvaFotoWinOptionsTest, ANewDocumentFromTheShownFileGoesToTheCurrentFolderOnOk)
{
    m_Shown = L"/a/Vorlage Brief.odt";
    CString proposed;
    bool bOk = false;
    // The lambda holds bOk by reference, so the same dialog first cancels and later confirms.
    // Cancelling must insert nothing although a new name was already filled in. The proposal is
    // the shown file's title without folder and extension.
    SetNewNameDialog(
        [&](const CString& name, CString& newName)
        {
            proposed = name;
            newName = L"Brief an Meier";
            return bOk;
        });
    CTakingFolder folder;
    g_pCurrentFolder = &folder;
    m_Options.OnPopupCommand(2002, nullptr);
    EXPECT_EQ(proposed, CString(L"Vorlage Brief"));
    EXPECT_TRUE(folder.inserted.empty());
    bOk = true;
    m_Options.OnPopupCommand(2002, nullptr);
    EXPECT_EQ(folder.inserted, (std::vector<CString>{L"/a/Vorlage Brief.odt -> Brief an Meier"}));
}
} // namespace
