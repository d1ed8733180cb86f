/*
 * Gives a path string its file actions. The object is its own path text, so the setters assign
 * through CString::operator= and the actions pass *this to the path helpers, to CFileOperation, to
 * the job list or to the atomic writer. Delete checks existence and write access first, then
 * removes the file at once or leaves it to a CJobRemoveFile.
 */
#include "foundation/system/files/Filename.h"

#include "foundation/system/jobs/Clock.h"
#include "foundation/system/files/FileOperation.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/system/jobs/JobRemoveFile.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/system/files/TempFileNames.h"
#include "foundation/system/files/TextFileReading.h"
#include "foundation/text/casing/CaseConversion.h"
#include "foundation/text/encodings/Utf8Codec.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystemCalls.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace
{
// The order is the order of preference: FindSourceDocumentOfPdf returns the first hit, so beside
// "x.pdf" an "x.doc" wins over an "x.docx".
const wchar_t* const SourceDocumentExtensions[] = {L".doc", L".docx", L".odt",  L".rtf", L".xls", L".xlsx",
                                                   L".ods", L".ppt",  L".pptx", L".odp", L".sxw", L".sxc",
                                                   L".sxi", L".tmd",  L".pmd",  L".prdx"};

bool IsSeparator(wchar_t ch)
{
    return ch == L'/' || ch == L'\\';
}

bool IsAsciiLetter(wchar_t ch)
{
    return (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z');
}

std::string TextFileBytes(const CString& text)
{
    std::string bytes = "\xEF\xBB\xBF";
    std::wstring wide;
    wide.reserve(static_cast<size_t>(text.GetLength()));
    for (int i = 0; i < text.GetLength(); ++i)
    {
        // Expects bare line feeds: "a\nb" is written as "a\r\nb".
        if (text[i] == L'\n')
            wide.push_back(L'\r');
        wide.push_back(text[i]);
    }
    return bytes + EncodeUtf8(wide);
}

} // namespace

BOOL CFilename::Exists() const
{
    return FileExists(*this);
}

BOOL CFilename::IsWritable() const
{
    EntryInfo info;
    // The mode bit is tested in addition to the open below, because a privileged user can open
    // even a read-only file for writing.
    if (ExamineTarget(*this, info) != 0 || info.kind != EntryKind::File || !(info.mode & S_IWUSR))
        return FALSE;
    // Opened without O_CREAT and O_TRUNC, so the probe neither creates nor empties the file.
    const int fd = open(NativePath(*this).c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return FALSE;
    close(fd);
    return TRUE;
}

CString CFilename::GetExtension() const
{
    // The leading "::" reaches the free function; without it the name would find this member.
    return LowString(::GetExtension(*this));
}

CString CFilename::GetFileName() const
{
    return GetFileNamePart(*this);
}

CString CFilename::GetTitle() const
{
    return GetTitlePart(*this);
}

CString CFilename::GetFolder() const
{
    return GetFolderPart(*this);
}

BOOL CFilename::HasExtension(const CString& extension) const
{
    return ::HasExtension(*this, extension);
}

void CFilename::SetExtension(const CString& extension)
{
    CString::operator=(ChangeExtension(*this, extension));
}

void CFilename::SetTitle(const CString& title)
{
    SetCombined(GetFolder(), title + GetExtension());
}

void CFilename::SetCombined(const CString& folder, const CString& relativeName)
{
    CString::operator=(CombinePaths(folder, relativeName));
}

void CFilename::MakeTemp(const CString& extension)
{
    CString::operator=(MakeTempFileName(extension));
}

CFilename MakeTempFilename(const CString& extension)
{
    CFilename file;
    file.MakeTemp(extension);
    return file;
}

COleDateTime CFilename::GetModificationTime() const
{
    return GetFileModificationTime(*this);
}

BOOL CFilename::IsValidPath() const
{
    // One pass over the characters: a reconciliation asks this of every folder.
    const std::wstring& text = str();
    // The early return also covers text.back() further down, which needs at least one character.
    if (text.empty())
        return FALSE;
    size_t colons = 0;
    for (const wchar_t ch : text)
    {
        if (ch < 32 || ch == L'<' || ch == L'>' || ch == L'"' || ch == L'|' || ch == L'?' || ch == L'*')
            return FALSE;
        colons += ch == L':' ? 1 : 0;
    }
    // A single colon is accepted only as a drive mark after a letter: "C:/x" passes, "12:x" and
    // "a:b:c" do not. The size is tested before text[1] is read.
    if (colons > 0 && (colons > 1 || text.size() < 2 || text[1] != L':' || !IsAsciiLetter(text[0])))
        return FALSE;
    // A folder path ending with its separator is valid as a folder; otherwise its last
    // element does not end with a point or a blank.
    const wchar_t last = text.back();
    if (IsSeparator(last))
        return TRUE;
    return last == L'.' || last == L' ' ? FALSE : TRUE;
}

BOOL CFilename::IsUrl() const
{
    const CString lower = LowString(*this);
    return lower.Left(5) == L"http:" || lower.Left(6) == L"https:" || lower.Left(4) == L"www." ? TRUE : FALSE;
}

BOOL CFilename::CopyFrom(const CFilename& source) const
{
    return source.CopyTo(*this);
}

BOOL CFilename::CopyTo(const CFilename& target) const
{
    if (GetPathKind(target) == 2)
        return FALSE;
    // The operation object lives for this call only, so its error text is lost and the caller
    // learns just success or failure.
    return CFileOperation().CopyReplace(*this, target);
}

BOOL CFilename::MoveTo(const CFilename& target)
{
    if (!CFileOperation().Rename(*this, target))
        return FALSE;
    CString::operator=(target);
    return TRUE;
}

BOOL CFilename::Delete(int delayMs)
{
    if (!Exists())
        return TRUE;
    // The job would drop a file it cannot open for writing.
    if (!IsWritable())
        return FALSE;
    if (delayMs > 0)
    {
        DeleteLater(static_cast<unsigned>(delayMs));
        return TRUE;
    }
    // IsWritable has already required the owner's write bit, so the read-only question of
    // CFileOperation normally does not come up here.
    return CFileOperation().Delete(*this);
}

void CFilename::DeleteLater(unsigned delayMs) const
{
    auto job = std::make_unique<CJobRemoveFile>();
    job->SetFilename(*this);
    // Without a delay the job gets no earliest time at all.
    if (delayMs != 0)
        job->SetNotBefore(CurrentTick() + delayMs);
    // When AddJob refuses, the unique_ptr keeps the job and frees it on return.
    if (AddJob(job.get()))
        job.release(); // the job list owns it now
}

BOOL CFilename::ReadText(CString& text, UINT codePage) const
{
    text.Empty();
    return ReadTextFileLines(*this, text, static_cast<int>(codePage));
}

BOOL CFilename::WriteText(const CString& text) const
{
    return WriteFileAtomically(NativePath(*this), TextFileBytes(text)) == 0 ? TRUE : FALSE;
}

CFilename CFilename::FindSourceDocumentOfPdf() const
{
    // The extension comes back lower-cased, so a file ending in ".PDF" is accepted too.
    if (!Exists() || GetExtension() != L".pdf")
        return CFilename();
    for (const wchar_t* extension : SourceDocumentExtensions)
    {
        // Works on a copy, so this path keeps its own extension while "/d/x.pdf" is tried as
        // "/d/x.doc" and so on.
        CFilename candidate(*this);
        candidate.SetExtension(extension);
        if (candidate.Exists())
            return candidate;
    }
    return CFilename();
}
