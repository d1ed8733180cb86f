/*
 * Formats, parses, writes and reads tool bar files, with the text form kept apart from file
 * access. To save, the result of FormatToolbarFile goes to WriteToolbarFileText; to load, the text
 * from ReadToolbarFileText goes to ParseToolbarFile. The byte-order mark is the business of the
 * two functions that take a path, which add it and strip it. Both loading functions work on local
 * values and hand them over only on success.
 */
#include "look/ToolbarFile.h"

#include "foundation/text/encodings/CodePageCodec.h"
#include "foundation/text/encodings/Utf8Codec.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystemCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
constexpr int ByteOrderMarkLength = 3;
constexpr UINT Utf8CodePage = 65001;

void AppendLine(CString& text, const CString& line)
{
    text += line;
    text += L"\r\n";
}

// The lines of the text without their CRs at the end; empty lines are left out.
std::vector<CString> NonEmptyLines(const CString& text)
{
    std::vector<CString> lines;
    int start = 0;
    while (start < text.GetLength())
    {
        int end = text.Find(L'\n', start);
        if (end < 0)
            end = text.GetLength();
        CString line = text.Mid(start, end - start);
        start = end + 1;
        line.TrimRight(L'\r');
        if (!line.IsEmpty())
            lines.push_back(line);
    }
    return lines;
}

// Reads at most limit + 1 bytes, so that a file that grew after its size was taken is
// refused too.
bool ReadAtMost(int fd, long long limit, std::string& bytes)
{
    char buffer[65536];
    for (;;)
    {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        bytes.append(buffer, static_cast<size_t>(got));
        // On false the bytes read so far stay in the string, and the caller must discard them.
        if (static_cast<long long>(bytes.size()) > limit)
            return false;
    }
}

CString DecodeUtf8Replacing(const std::string& bytes)
{
    // One wide character per byte is enough room, since a character takes at least one byte; the
    // text is then cut to the length Decode returns.
    std::wstring text(bytes.size(), L'\0');
    CodePageCodec codec(Utf8CodePage);
    text.resize(codec.Decode(bytes.data(), bytes.size(), text.data()));
    return CString(std::move(text));
}
} // namespace

CString FormatToolbarFile(const std::vector<ToolbarConfig>& configs, int nIconSize)
{
    CString text;
    AppendLine(text, ToolbarFileHeader);
    AppendLine(text, L"Version=1");
    AppendLine(text, L"IconSize=" + IntToStr(nIconSize));
    for (const ToolbarConfig& config : configs)
    {
        AppendLine(text, L"[Leiste]");
        AppendLine(text, L"Name=" + config.name);
        AppendLine(text, config.visible ? L"Visible=1" : L"Visible=0");
        AppendLine(text, L"Buttons=" + FormatToolbarEntries(config.entries));
    }
    return text;
}

bool ParseToolbarFile(const CString& text, const ToolbarCommandValidator& isValid,
                      std::vector<ToolbarConfig>& configs, int& nIconSize)
{
    const std::vector<CString> lines = NonEmptyLines(text);
    // The header must match exactly and be the first line that is not empty.
    if (lines.empty() || lines.front() != ToolbarFileHeader)
        return false;
    std::vector<ToolbarConfig> read;
    int nReadIconSize = nIconSize;
    // Null outside a bar block. It points into read, whose elements may move when one is added,
    // but it is set anew at each addition.
    ToolbarConfig* pCurrent = nullptr;
    for (size_t i = 1; i < lines.size(); ++i)
    {
        const CString& line = lines[i];
        if (line == L"[Leiste]")
        {
            // From the sixth bar on, the lines up to the end belong to no bar.
            pCurrent = nullptr;
            if (static_cast<int>(read.size()) < MaxToolbarCount)
                pCurrent = &read.emplace_back();
            continue;
        }
        // Splits at the first equals sign, so "Name=a=b" gives the name "a=b".
        const int equals = line.Find(L'=');
        if (equals < 0)
            continue;
        const CString key = line.Left(equals);
        const CString value = line.Mid(equals + 1);
        // "Version" matches no branch, here or in a bar block, so its value is ignored like that
        // of an unknown key.
        if (pCurrent == nullptr)
        {
            if (key == L"IconSize")
                nReadIconSize = StrToInt(value);
        }
        else if (key == L"Name")
            pCurrent->name = value;
        else if (key == L"Visible")
            pCurrent->visible = value != L"0";
        else if (key == L"Buttons")
            pCurrent->entries = ParseToolbarEntries(value, isValid);
    }
    if (read.empty())
        return false;
    read.front().name.Empty();
    configs = std::move(read);
    nIconSize = nReadIconSize;
    return true;
}

bool WriteToolbarFileText(const CString& path, const CString& text)
{
    return WriteFileAtomically(NativePath(path), ByteOrderMark + EncodeUtf8(text.str())) == 0;
}

bool ReadToolbarFileText(const CString& path, CString& text)
{
    // O_NONBLOCK keeps the open from waiting for a writer when the path names a pipe; the
    // regular-file test below then refuses it.
    const int fd = ::open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat status;
    std::string bytes;
    // Tests the open descriptor instead of the path, so that the checks and the reading concern
    // the same file. fstat must come first, as it fills status.
    const bool complete = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                          status.st_size <= MaxToolbarFileBytes && ReadAtMost(fd, MaxToolbarFileBytes, bytes);
    ::close(fd);
    if (!complete)
        return false;
    // With fewer than three bytes, compare looks at what there is, finds no match and nothing is
    // erased.
    if (bytes.compare(0, ByteOrderMarkLength, ByteOrderMark) == 0)
        bytes.erase(0, ByteOrderMarkLength);
    text = DecodeUtf8Replacing(bytes);
    return true;
}
