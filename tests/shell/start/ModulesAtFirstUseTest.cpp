// The parts of the program that are loaded at their first use, as the program's own paths
// reach them: after the start neither the web engine nor the scanner or HTTP libraries are
// loaded; the empty page (the first PDF page) loads the PDF module and shows, the first web
// page loads the web view module and shows, the first scan loads the scanner module and
// stores its page. With the modules missing the start goes on and each first use says why.
#include "StartFixture.h"

#include "support/core/SaneTestBackend.h"

#include "ai/OllamaClient.h"
#include "foundation/system/processes/Exec.h"
#include "options/Options.h"
#include "platform/MessageBox.h"
#include "platform/modules/ProgramModule.h"
#include "platform/sane/ui/SaneScanDialog.h"
#include "shell/ui/MainFrame.h"
#include "viewer/ui/AlternateBrowser.h"
#include "viewer/ui/BitmapDisplay.h"
#include "viewer/ui/Foto1.h"
#include "viewer/ui/WebViewer.h"

#include <wx/spinctrl.h>
#include <wx/toplevel.h>

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
// Whether a shared object whose file name begins with the name is mapped into the process.
bool IsLoaded(const std::string& name)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
    {
        const size_t slash = line.rfind('/');
        if (slash != std::string::npos && line.compare(slash + 1, name.size(), name) == 0)
            return true;
    }
    return false;
}

size_t FilesIn(const CString& folder)
{
    size_t count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(ToUTF8(folder), error))
        count += entry.is_regular_file() ? 1 : 0;
    return count;
}

CSaneScanDialog* ShownScanDialog()
{
    for (wxWindow* pWindow : wxTopLevelWindows)
        if (auto* pDialog = dynamic_cast<CSaneScanDialog*>(pWindow); pDialog && pDialog->IsShown())
            return pDialog;
    return nullptr;
}

// The title of the page the engine shows, asked of the engine itself: this program does not
// link the browser's library.
std::string PageTitle(void* pNativeView)
{
    using GetTitle = const char* (*)(void* view);
    const auto getTitle = reinterpret_cast<GetTitle>(dlsym(RTLD_DEFAULT, "webkit_web_view_get_title"));
    const char* title = getTitle != nullptr && pNativeView != nullptr ? getTitle(pNativeView) : nullptr;
    return title != nullptr ? title : "";
}

bool Contains(const CString& text, const wchar_t* part)
{
    return text.Find(part) >= 0;
}

class ModulesAtFirstUse : public ProgramStart
{
protected:
    ModulesAtFirstUse()
    {
        g_Options.SetMicrosoft_Webviewer_verwenden(1);
        g_Options.SaveToRegistry();
        ForgetWebViewAvailability();
        UseSaneTestBackend();
        std::filesystem::create_directories(m_folder);
        std::ofstream(m_folder / "seite.htm") << "<html><head><title>Seite</title></head><body>Text</body></html>";
    }
    ~ModulesAtFirstUse() override
    {
        if (!m_bClosed)
            Close();
        ReplaceModuleFolderForTests(std::string());
        ForgetWebViewAvailability();
        std::filesystem::remove_all(m_folder);
    }

    CString WebPage() const { return FromUTF8((m_folder / "seite.htm").string()); }
    // Generous: the web engine starts its processes with the first view.
    bool PumpLongUntil(const std::function<bool()>& condition)
    {
        for (int i = 0; i < 25 && !condition(); ++i)
            PumpUntil(condition);
        return condition();
    }

    const std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("orva-modules-" + std::to_string(::getpid()));
};

TEST_F(ModulesAtFirstUse, TheStartLoadsNoneOfTheModulesButThePdfOneOfTheEmptyPage)
{
    Start({});
    for (const char* name : {"orva_webview.so", "libwebkit2gtk", "orva_sane.so", "libsane.so", "orva_http.so",
                             "libcurl.so"})
        EXPECT_FALSE(IsLoaded(name)) << name;
    CFoto_1* pViewer = GetViewerPane();
    ASSERT_NE(pViewer, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return pViewer->GetCurrentFile() == GetProgramFolder() + L"empty.pdf"; }));
    EXPECT_TRUE(pViewer->GetDisplay()->HoldsImage());
    EXPECT_EQ(pViewer->GetDisplay()->GetPageCount(), 1);
    EXPECT_TRUE(IsLoaded("orva_pdf.so"));
    EXPECT_TRUE(IsLoaded("libpoppler.so"));
}

TEST_F(ModulesAtFirstUse, TheFirstWebPageLoadsTheWebViewModuleAndShowsThePage)
{
    Start({});
    CFoto_1* pViewer = GetViewerPane();
    ASSERT_NE(pViewer, nullptr);
    EXPECT_FALSE(IsLoaded("libwebkit2gtk"));
    pViewer->ShowInBrowser(WebPage());
    CWebViewer* pView = pViewer->GetBrowser().GetWebViewer();
    ASSERT_NE(pView, nullptr);
    ASSERT_TRUE(PumpLongUntil([&] { return pView->GetWebView() != nullptr; }));
    EXPECT_TRUE(IsLoaded("orva_webview.so"));
    EXPECT_TRUE(IsLoaded("libwebkit2gtk"));
    EXPECT_EQ(pView->GetLoadCount(), 1);
    EXPECT_TRUE(PumpLongUntil([&] { return PageTitle(pView->GetNativeView()) == "Seite"; }))
        << PageTitle(pView->GetNativeView());
}

TEST_F(ModulesAtFirstUse, TheFirstScanLoadsTheScannerModuleAndStoresItsPage)
{
    Start({});
    EXPECT_FALSE(IsLoaded("orva_sane.so"));
    EXPECT_FALSE(IsLoaded("libsane.so"));
    const CString input = g_Options.GetEingangsverzeichnis();
    const size_t filesBefore = FilesIn(input);
    ScopedMessageBoxScript messages;
    ASSERT_TRUE(Frame()->StartScan());
    EXPECT_TRUE(IsLoaded("orva_sane.so"));
    EXPECT_TRUE(IsLoaded("libsane.so"));
    CSaneScanDialog* pDialog = ShownScanDialog();
    ASSERT_NE(pDialog, nullptr);
    pDialog->ResolutionControl()->SetValue(50);
    pDialog->PressScan();
    EXPECT_TRUE(PumpLongUntil([&] { return FilesIn(input) > filesBefore; })) << ToUTF8(input);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ModulesAtFirstUse, WithTheModulesMissingTheStartGoesOnAndEachFirstUseSaysWhy)
{
    ReplaceModuleFolderForTests(m_folder.string());
    ScopedMessageBoxScript messages;
    Start({});
    ASSERT_NE(Frame(), nullptr);
    CFoto_1* pViewer = GetViewerPane();
    ASSERT_NE(pViewer, nullptr);
    // The empty page after the start is the first PDF page; nothing else is told.
    ASSERT_TRUE(PumpUntil([&] { return !messages.Shown().empty(); }));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_TRUE(Contains(messages.Shown()[0], L"Die PDF-Seite kann nicht angezeigt werden."));
    EXPECT_TRUE(Contains(messages.Shown()[0], L"orva_pdf.so")) << ToUTF8(messages.Shown()[0]);
    EXPECT_FALSE(pViewer->GetDisplay()->HoldsImage());

    pViewer->ShowInBrowser(WebPage());
    ASSERT_TRUE(PumpUntil([&] { return messages.Shown().size() == 2; }));
    EXPECT_TRUE(Contains(messages.Shown()[1], L"Die Web-Ansicht kann nicht angezeigt werden."));
    EXPECT_TRUE(Contains(messages.Shown()[1], L"orva_webview.so")) << ToUTF8(messages.Shown()[1]);
    EXPECT_EQ(pViewer->GetBrowser().GetWebViewer()->GetWebView(), nullptr);
    // Told once: the window does not ask again at each size or paint.
    PumpFor(200);
    EXPECT_EQ(messages.Shown().size(), 2u);

    EXPECT_FALSE(Frame()->StartScan());
    ASSERT_GE(messages.Shown().size(), 3u);
    EXPECT_TRUE(Contains(messages.Shown()[2], L"Der Scanner kann nicht angesprochen werden."));
    EXPECT_TRUE(Contains(messages.Shown()[2], L"orva_sane.so")) << ToUTF8(messages.Shown()[2]);

    CStringArray names;
    CString error;
    EXPECT_FALSE(OllamaListModels(names, error));
    EXPECT_TRUE(Contains(error, L"Der KI-Server kann nicht erreicht werden.")) << ToUTF8(error);
    EXPECT_TRUE(Contains(error, L"orva_http.so")) << ToUTF8(error);
    for (const char* name : {"libwebkit2gtk", "libpoppler.so", "libsane.so", "libcurl.so"})
        EXPECT_FALSE(IsLoaded(name)) << name;
}
} // namespace
