#include "foundation/system/files/TextFileReading.h"

#include "foundation/system/files/ReadOnlyFile.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/encodings/StdioFileEx.h"
#include "foundation/text/encodings/Utf8OrWindows1252.h"
#include "platform/File.h"

#include <algorithm>

namespace
{
CString Decoded(std::string& bytes)
{
    if (bytes.size() >= 2 && static_cast<BYTE>(bytes[0]) == 0xFF && static_cast<BYTE>(bytes[1]) == 0xFE)
    {
        std::u16string units((bytes.size() - 2) / 2, u'\0');
        for (size_t k = 0; k < units.size(); ++k)
            units[k] = static_cast<char16_t>(static_cast<BYTE>(bytes[2 + 2 * k]) |
                                             (static_cast<BYTE>(bytes[3 + 2 * k]) << 8));
        return FromUTF16(units);
    }
    if (bytes.size() >= 3 && static_cast<BYTE>(bytes[0]) == 0xEF && static_cast<BYTE>(bytes[1]) == 0xBB &&
        static_cast<BYTE>(bytes[2]) == 0xBF)
        bytes.erase(0, 3);
    return DecodeUtf8OrWindows1252(bytes);
}

// Every pair of first and second becomes one LF, pairs taken from the left without
// overlapping; answers the new length.
size_t JoinPairs(wchar_t* chars, size_t length, wchar_t first, wchar_t second)
{
    size_t out = 0;
    for (size_t i = 0; i < length; ++i)
    {
        if (chars[i] == first && i + 1 < length && chars[i + 1] == second)
        {
            chars[out++] = L'\n';
            ++i;
        }
        else
            chars[out++] = chars[i];
    }
    return out;
}

// CR LF, then LF CR, then each CR left: in this order the passes give every text the
// same line ends as three replacements over the whole text one after the other.
void EndLinesWithLf(CString& text)
{
    if (text.Find(L'\r') < 0)
        return;
    const int length = text.GetLength();
    wchar_t* chars = text.GetBuffer();
    size_t kept = JoinPairs(chars, static_cast<size_t>(length), L'\r', L'\n');
    kept = JoinPairs(chars, kept, L'\n', L'\r');
    std::replace(chars, chars + kept, L'\r', L'\n');
    text.ReleaseBuffer(static_cast<int>(kept));
}

bool BeginsWithUtf8Mark(const CString& path)
{
    CFile file;
    BYTE mark[3] = {0, 0, 0};
    return file.Open(path, CFile::modeRead | CFile::shareDenyNone) && file.Read(mark, 3) == 3 &&
           mark[0] == 0xEF && mark[1] == 0xBB && mark[2] == 0xBF;
}
} // namespace

CString TextOfFileBytes(std::string& bytes)
{
    CString text = Decoded(bytes);
    EndLinesWithLf(text);
    return text;
}

BOOL ReadTextFile(CString path, CString& text)
{
    // Refused while another file object holds the file, as a file object opened for
    // reading in the compatibility share mode would be.
    ReadOnlyFile file;
    if (!file.Open(path, true))
        return FALSE;
    std::string bytes(file.Size(), '\0');
    bytes.resize(file.Read(bytes.data(), bytes.size()));
    text = TextOfFileBytes(bytes);
    return TRUE;
}

BOOL ReadTextFileLines(CString path, CString& text, int codePage)
{
    if (!CanOpenFileForReading(path))
        return FALSE;
    text.Empty();
    if (codePage == 0)
        codePage = BeginsWithUtf8Mark(path) ? 65001 : 1252;
    CStdioFileEx file;
    file.SetCodePage(codePage);
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        return TRUE;
    CString line;
    bool first = true;
    while (file.ReadString(line))
    {
        if (!first)
            text += L"\r\n";
        text += line;
        first = false;
    }
    file.Close();
    return TRUE;
}
