// What the templates pane reads from the templates folder and starts: the listed
// names, the copy of a template as a new document in the marked folder, and the
// template or the folder handed to "xdg-open" as one argument.
#include "../folders/ReconcileTestSupport.h"

#include "options/Options.h"
#include "panes/TemplateFolder.h"
#include "platform/MessageBox.h"
#include "shell/MarkedRecord.h"
#include "support/core/RecordedCalls.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace
{
std::vector<std::string> Listed(const std::vector<CString>& names)
{
    std::vector<std::string> listed;
    for (const CString& name : names)
        listed.push_back(ToUTF8(name));
    return listed;
}

class TemplateFolderTest : public ReconcileTest
{
protected:
    ~TemplateFolderTest() override { SetMarkedRecord(nullptr); }

    std::string Templates() const { return m_Folder / "Vorlagen"; }
};

// A recording "xdg-open" first on PATH: each call writes its arguments, one a line,
// into a file of its own; or, made without one, a PATH on which it is missing.
class DesktopOpenTest : public TemplateFolderTest
{
protected:
    DesktopOpenTest() : m_Path(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "") {}
    ~DesktopOpenTest() override { setenv("PATH", m_Path.c_str(), 1); }

    void InstallRecordingXdgOpen()
    {
        const std::string bin = m_Folder / "bin";
        std::filesystem::create_directories(bin);
        const std::string script = bin + "/xdg-open";
        CScratchFolder::Write(script, "#!/bin/sh\nout=\"" + (m_Folder / "calls") + "/$$\"\nmkdir -p \"" +
                                          (m_Folder / "calls") +
                                          "\"\n{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > "
                                          "\"$out.tmp\"\nmv \"$out.tmp\" \"$out\"\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        setenv("PATH", (bin + ":" + m_Path).c_str(), 1);
    }
    void HideXdgOpen()
    {
        const std::string empty = m_Folder / "leer";
        std::filesystem::create_directories(empty);
        setenv("PATH", empty.c_str(), 1);
    }
    // The working folder and the arguments of the first call, one a line.
    std::string WaitForCall() const
    {
        const std::vector<std::string> calls = WaitForRecordedCalls(m_Folder / "calls");
        return calls.empty() ? std::string() : calls[0];
    }

private:
    std::string m_Path;
};
} // namespace

TEST_F(TemplateFolderTest, TheDefaultExtensionsListOnlyTheTemplatesThatPassTheFilter)
{
    for (const char* name : {"Brief.DOCX", "~$Brief.docx", "Preview_Brief.pdf", "preview_brief.pdf", "Notiz.txt",
                             "Bild.JPG", "README", "x.do"})
        MakeFile("Vorlagen/" + std::string(name));
    MakeDirectory("Vorlagen/alt");
    const CString defaults = COptions().GetErweiterungen();
    const std::vector<CString> names = ListTemplateNames(FromUTF8(Templates()), defaults);
    EXPECT_EQ(Listed(names), (std::vector<std::string>{"Bild.jpg", "Brief.docx", "README", "preview_brief.pdf", "x.do"}))
        << ToUTF8(defaults);
}

TEST_F(TemplateFolderTest, TheNamesComeInTheOrderTheFolderGivesThem)
{
    for (const char* name : {"c.pdf", "a.pdf", "b.pdf"})
        MakeFile("Vorlagen/" + std::string(name));
    // The folder search gives the names in the order of their characters.
    EXPECT_EQ(Listed(ListTemplateNames(FromUTF8(Templates()), L"*.pdf")),
              (std::vector<std::string>{"a.pdf", "b.pdf", "c.pdf"}));
}

TEST_F(TemplateFolderTest, AMissingFolderListsNothing)
{
    EXPECT_TRUE(ListTemplateNames(FromUTF8(m_Folder / "fehlt"), L"*.pdf").empty());
}

// The folder opens the new document, so the recording "xdg-open" stands in.
TEST_F(DesktopOpenTest, ACopyGoesIntoTheMarkedFolderUnderTheFolderNameRule)
{
    InstallRecordingXdgOpen();
    MakeFile("Vorlagen/Brief.docx");
    COrdner* pFolder = AddFolder(L"Akten");
    SetMarkedRecord(pFolder);
    EXPECT_TRUE(InsertTemplateCopy(FromUTF8(Templates() + "/Brief.docx"), L"Rechnung 2024.1"));
    EXPECT_EQ(CScratchFolder::Read(m_Folder / "Akten/Rechnung 2024_1.docx"), "Vorlagen/Brief.docx");
    ASSERT_EQ(pFolder->GetDokumente()->GetSize(), 1);
    EXPECT_EQ(FileNameOf(pFolder->GetDokumente()->GetAt(0)), CString(L"Rechnung 2024_1.docx"));
    WaitForCall();
}

TEST_F(TemplateFolderTest, WithoutAMarkedRecordNothingIsCreated)
{
    MakeFile("Vorlagen/Brief.docx");
    COrdner* pFolder = AddFolder(L"Akten");
    SetMarkedRecord(nullptr);
    EXPECT_FALSE(InsertTemplateCopy(FromUTF8(Templates() + "/Brief.docx"), L"Rechnung"));
    EXPECT_EQ(pFolder->GetDokumente()->GetSize(), 0);
    EXPECT_FALSE(std::filesystem::exists(m_Folder / "Akten/Rechnung.docx"));
}

TEST_F(DesktopOpenTest, ThePathReachesXdgOpenAsOneArgument)
{
    InstallRecordingXdgOpen();
    const std::string path = m_Folder / "Vorlagen/Brief an; Meier.docx";
    EXPECT_TRUE(OpenWithDesktop(FromUTF8(path)));
    EXPECT_EQ(WaitForCall(), std::filesystem::current_path().string() + "\n" + path + "\n");
}

TEST_F(DesktopOpenTest, TheFolderIsOpenedWithItselfAsWorkingFolder)
{
    InstallRecordingXdgOpen();
    const std::string folder = m_Folder / "Meine Vorlagen;x";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(OpenWithDesktop(FromUTF8(folder), FromUTF8(folder)));
    EXPECT_EQ(WaitForCall(), std::filesystem::canonical(folder).string() + "\n" + folder + "\n");
}

TEST_F(DesktopOpenTest, AMissingXdgOpenIsReported)
{
    HideXdgOpen();
    ScopedMessageBoxScript messages;
    EXPECT_FALSE(OpenWithDesktop(FromUTF8(m_Folder / "Vorlagen")));
    EXPECT_EQ(messages.Shown(), std::vector<CString>{CString(XdgOpenMissing)});
}
