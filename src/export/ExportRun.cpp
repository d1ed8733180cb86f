// The export run: the header line through the fields, the rows by the component, the
// file renamed into place only when complete, then the program.

#include "export/Export.h"

#include "export/ExportOutputFile.h"
#include "export/ExportRequests.h"
#include "export/ExportSeparator.h"
#include "export/ExportText.h"
#include "export/ProgramStep.h"
#include "foundation/text/patterns/MarkerPatterns.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/IProgressWindow.h"
#include "model/TreeModelShell.h"
#include "platform/Archive.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystemCalls.h"
#include "platform/MessageBox.h"

#include <cerrno>
#include <sys/stat.h>

namespace
{
constexpr UINT ExportTitle = 10105;
constexpr UINT WriteQuestion = 19761;
constexpr UINT WriteAndStartQuestion = 19762;

// Remembers that a write failed, also when the header walk consumed the exception.
class CWriteStateFile : public CFile
{
public:
    // Holds a reference, so the wrapped file must outlive this object.
    explicit CWriteStateFile(CFile& file) : m_File(file) {}
    void Write(const void* lpBuf, UINT nCount) override
    {
        try
        {
            m_File.Write(lpBuf, nCount);
        }
        catch (CException*)
        {
            // Set before the rethrow, which passes the same exception on to the archive; the flag
            // stays even if a caller further up swallows it.
            m_bFailed = true;
            throw;
        }
    }
    void Flush() override { m_File.Flush(); }
    bool Failed() const { return m_bFailed; }

private:
    CFile& m_File;
    bool m_bFailed = false;
};

// A target that is there must be a regular file: a link, a folder or a device is not
// replaced by the export.
void CheckTarget(const CString& fileName, const std::string& path)
{
    if (path.empty())
        CFileException::ThrowOsError(ENOENT, fileName);
    struct stat info;
    // lstat looks at a link itself, not at what it points to. A target that does not exist makes
    // lstat fail and passes, since the export will create it.
    if (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        AfxThrowFileException(CFileException::accessDenied, EACCES, fileName);
}
} // namespace

// Settles name and target first, then lets WriteFileAtomically call the lambda that writes header
// and rows. A lambda result of false means the content is incomplete.
void CExport::RunExport()
{
    CDateiInfo info;
    AcceptToTop(&info);
    const CString fileName = info.GetDateiname();
    const std::string path = NativePath(fileName);
    CheckTarget(fileName, path);

    const CString separator = ExportSeparatorText(m_Trennzeichen);
    // Carries an exception out of the lambda, past WriteFileAtomically, to be thrown again
    // afterwards.
    CException* pWriteError = nullptr;
    const auto write = [&](int hFile)
    {
        try
        {
            std::unique_ptr<CFile> pFile = MakeExportOutputFile(hFile, fileName);
            CWriteStateFile file(*pFile);
            // With bNoFlushOnDelete the destructor does not write out the buffer while an
            // exception unwinds; buffered text reaches the file at the latest through the explicit
            // Close below.
            CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete, 4096);
            ar.m_strFileName = fileName;
            if (m_KopfzeileErstellen != 0)
            {
                CExportKopfzeile header;
                header.SetTrennzeichen(separator);
                header.SetArchive(&ar);
                header.SetFirstColumn(1);
                header.SetAnfuehrungsstriche(m_Anfuehrungsstriche);
                header.SetExtra1(m_Extra1);
                header.SetExtra2(m_Extra2);
                header.SetExtra3(m_Extra3);
                Accept(&header);
                // Fields write cells only, so the line end is added here, even when no field is
                // exported.
                WriteExportText(ar, L"\r\n");
            }
            // The header walk may have consumed a write exception, so the flag is asked before the
            // component starts on the rows.
            if (file.Failed())
                return false;
            std::unique_ptr<IProgressWindow> pProgress;
            if (ITreeModelShell* pShell = GetTreeModelShell())
                pProgress = pShell->CreateProgressWindow(LoadResString(ExportTitle));
            if (pProgress != nullptr)
                pProgress->SetText(fileName);
            CDoExport rows;
            rows.SetExport(this);
            rows.SetTrennzeichen(separator);
            rows.SetArchive(&ar);
            rows.SetAnfuehrungsstriche(m_Anfuehrungsstriche);
            rows.SetExtra1(m_Extra1);
            rows.SetExtra2(m_Extra2);
            rows.SetExtra3(m_Extra3);
            AcceptToTop(&rows);
            // Close writes what is still buffered, up to 4096 bytes, and can itself fail. The flag
            // is therefore read only after both closes.
            ar.Close();
            pFile->Close();
            return !file.Failed();
        }
        catch (CException* e)
        {
            pWriteError = e;
            return false;
        }
    };
    const int error = WriteFileAtomically(path, write);
    // The caught exception goes first, because it tells more about the cause than the error code.
    if (pWriteError != nullptr)
        throw pWriteError;
    if (error != 0)
        CFileException::ThrowOsError(error, fileName);

    // Reached only when nothing was thrown above, so the program finds the finished file.
    if (m_ProgrammStarten != 0)
        RunProgramStep(m_Programm, m_Warten != 0);
}

// Joins what the question depends on, for example "a.txt", "p.exe" and 1 separated by line feeds.
// A change to any of the three makes a new key, and the user is asked again.
CString CExport::QuestionKey() const
{
    return m_Dateiname + L'\n' + m_Programm + L'\n' + (m_ProgrammStarten != 0 ? L"1" : L"0");
}

void CExport::RunExportAfterQuestion()
{
    if (m_AnsweredYesFor.IsEmpty() || m_AnsweredYesFor != QuestionKey())
    {
        const CString question =
            m_ProgrammStarten != 0 ? FormatStr(LoadResString(WriteAndStartQuestion), m_Dateiname, m_Programm)
                                   : FormatStr(LoadResString(WriteQuestion), m_Dateiname);
        // No is the default button, so pressing Enter by habit writes nothing.
        if (AfxMessageBox(question, MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) != IDYES)
            return;
        // Remembered before the run, so a repeat after a failed export does not ask again while
        // the key is unchanged.
        m_AnsweredYesFor = QuestionKey();
    }
    RunExport();
}
