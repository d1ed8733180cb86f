#include "foundation/system/files/TextFileReading.h"

#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/encodings/StdioFileEx.h"
#include "foundation/text/encodings/Utf8OrWindows1252.h"
#include "platform/File.h"

#include <string>
#include <vector>

namespace
{
CString Decoded(const std::vector<BYTE>& bytes)
{
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE)
    {
        std::u16string units;
        for (size_t i = 2; i + 1 < bytes.size(); i += 2)
            units.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
        return FromUTF16(units);
    }
    const size_t start =
        bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
    return DecodeUtf8OrWindows1252(
        std::string(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end()));
}

bool BeginsWithUtf8Mark(const CString& path)
{
    CFile file;
    BYTE mark[3] = {0, 0, 0};
    return file.Open(path, CFile::modeRead | CFile::shareDenyNone) && file.Read(mark, 3) == 3 &&
           mark[0] == 0xEF && mark[1] == 0xBB && mark[2] == 0xBF;
}
} // namespace

BOOL ReadTextFile(CString path, CString& text)
{
    if (!FileExists(path))
        return FALSE;
    CFileStatus status;
    CFile file;
    if (!CFile::GetStatus(path, status) || !file.Open(path, CFile::modeRead | CFile::shareCompat))
        return FALSE;
    std::vector<BYTE> bytes(static_cast<size_t>(status.m_size));
    if (!bytes.empty())
        bytes.resize(file.Read(bytes.data(), static_cast<UINT>(bytes.size())));
    file.Close();

    CString decoded = Decoded(bytes);
    decoded.Replace(L"\r\n", L"\n");
    decoded.Replace(L"\n\r", L"\n");
    decoded.Replace(L'\r', L'\n');
    text = decoded;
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
