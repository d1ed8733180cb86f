/*
 * Runs LibreOffice as a child process to turn one source file into a PDF and moves that PDF to the
 * name the caller gives. The two work folders live as long as the conversion call and are removed
 * by their destructors, whichever way it ends. An existing file under the preview name is not
 * replaced, so the caller has to delete an outdated preview first.
 */
#include "viewer/LibreOfficeConversion.h"

#include "foundation/system/files/Filename.h"
#include "foundation/system/processes/ChildProcess.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/IProgressWindow.h"
#include "model/TreeModelShell.h"
#include "options/Options.h"
#include "options/ProgramLookup.h"
#include "platform/MessageBox.h"
#include "platform/PrivateTempFolder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <system_error>

namespace
{
// A new folder inside the private temporary folder, without its trailing "/".
CString MakeWorkFolder(const wchar_t* prefix)
{
    const CString privateFolder = GetPrivateTempFolder();
    if (privateFolder.IsEmpty())
        return CString();
    // mkdtemp writes the name it chose over the six X, so the pattern has to be a writable string.
    // On failure it returns null, which becomes an empty path here.
    std::string pattern = ToUTF8(privateFolder + prefix) + "XXXXXX";
    return mkdtemp(pattern.data()) ? FromUTF8(pattern) : CString();
}

class WorkFolder
{
public:
    explicit WorkFolder(const wchar_t* prefix) : m_path(MakeWorkFolder(prefix)) {}
    ~WorkFolder()
    {
        // With the error code, remove_all reports a failed removal there instead of throwing out
        // of the destructor; the result is ignored.
        std::error_code error;
        if (!m_path.IsEmpty())
            std::filesystem::remove_all(ToUTF8(m_path), error);
    }
    // A copy would have its destructor remove the same folder while the other object still uses
    // it.
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    const CString& Path() const { return m_path; }

private:
    CString m_path;
};

// Converters stamp their output with the time of the conversion; the preview takes the
// source's time so that it counts as current the next time.
void TakeModificationTime(const CString& source, const CString& target)
{
    struct stat sourceStat{};
    if (stat(ToUTF8(source).c_str(), &sourceStat) != 0)
        return;
    // utimensat expects the access time first and the modification time second.
    const timespec times[2] = {sourceStat.st_atim, sourceStat.st_mtim};
    utimensat(AT_FDCWD, ToUTF8(target).c_str(), times, 0);
}

void ShowFailure()
{
    AfxMessageBox(L"Fehler bei der Ausführung von LibreOffice.", MB_OK);
}
} // namespace

std::vector<CString> LibreOfficeArguments(const CString& profileFolder, const CString& outputFolder,
                                          const CString& source)
{
    return {L"--headless", L"-env:UserInstallation=file://" + profileFolder, L"--convert-to", L"pdf", L"--outdir",
            outputFolder, source};
}

CString FindLibreOfficeProgram()
{
    const CString configured = g_Options.GetLibreOffice();
    // A configured program that is not found does not end the search; "soffice" is tried next.
    CString program = configured.IsEmpty() ? CString() : FindProgram(configured);
    return program.IsEmpty() ? FindProgram(L"soffice") : program;
}

bool ConvertWithLibreOffice(const CString& source, const CString& previewPdf, unsigned timeoutMs)
{
    const CString program = FindLibreOfficeProgram();
    const CFilename sourceFile(source);
    if (program.IsEmpty() || !sourceFile.Exists())
    {
        AfxMessageBox(L"LibreOffice oder Quelldatei nicht gefunden.", MB_OK);
        return false;
    }
    WorkFolder profile(L"lo-profile-");
    WorkFolder output(L"lo-output-");
    if (profile.Path().IsEmpty() || output.Path().IsEmpty())
    {
        ShowFailure();
        return false;
    }

    // Without a shell the pointer stays null and the conversion runs without a progress window.
    std::unique_ptr<IProgressWindow> pProgress;
    if (ITreeModelShell* pShell = GetTreeModelShell())
        pProgress = pShell->CreateProgressWindow(LoadResString(19727));
    if (pProgress)
    {
        CString text = LoadResString(19728);
        text.Replace(L"%1", L"LibreOffice");
        pProgress->SetText(text);
    }

    ChildProcess child;
    int exitCode = 0;
    if (!child.Start(program, LibreOfficeArguments(profile.Path(), output.Path(), source), sourceFile.GetFolder()) ||
        !child.Wait(timeoutMs, exitCode))
    {
        // The progress window is closed before the message box opens, as the box waits for the
        // user.
        pProgress.reset();
        ShowFailure();
        return false;
    }
    pProgress.reset();

    // Only the presence of the result counts, not the exit code.
    CFilename result(output.Path() + L"/" + sourceFile.GetTitle() + L".pdf");
    // The result is looked for under the source's title: "letter.docx" gives "letter.pdf" in the
    // output folder. It has to be moved before this function returns, because the folder is then
    // deleted with everything in it.
    if (!result.Exists() || CFilename(previewPdf).Exists() || !result.MoveTo(previewPdf))
        return false;
    TakeModificationTime(source, previewPdf);
    return true;
}
