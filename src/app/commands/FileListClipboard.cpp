/*
 * Collects the marked documents' paths once and encodes them three ways for one clipboard data
 * source: a binary drop-files block and two UTF-8 texts. The block is put together byte by byte
 * from the small append helpers, so its layout does not depend on the machine's byte order or
 * struct padding. Both texts get their addresses from FileUri.
 */
#include "app/commands/FileListClipboard.h"

#include "documents/Dokumentendatei.h"
#include "model/DocumentVisitors.h"
#include "model/TreeDocument.h"
#include "platform/OleClipboard.h"
#include "platform/RegisteredNames.h"

#include <memory>

namespace
{
// Low byte first: 0xD83D is stored as 3D D8.
void AppendUtf16(std::vector<std::uint8_t>& block, std::uint16_t unit)
{
    block.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    block.push_back(static_cast<std::uint8_t>(unit >> 8));
}

// Lowest byte first: 20 becomes 14 00 00 00.
void AppendDword(std::vector<std::uint8_t>& block, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        block.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
}

void AppendPathUtf16(std::vector<std::uint8_t>& block, const CString& path)
{
    for (int i = 0; i < path.GetLength(); ++i)
    {
        // A character may hold a whole code point, and one above 0xFFFF needs two UTF-16 units.
        // For 0x1F600 the rest is 0xF600, giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 =
        // 0xDE00.
        const auto code = static_cast<std::uint32_t>(path[i]);
        if (code > 0xFFFF)
        {
            const std::uint32_t rest = code - 0x10000;
            AppendUtf16(block, static_cast<std::uint16_t>(0xD800 + (rest >> 10)));
            AppendUtf16(block, static_cast<std::uint16_t>(0xDC00 + (rest & 0x3FF)));
        }
        else
            AppendUtf16(block, static_cast<std::uint16_t>(code));
    }
    AppendUtf16(block, 0);
}

// The slash counts as unreserved here so that the separators of a path survive in the address.
bool Unreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}
} // namespace

std::vector<CString> CollectMarkedDocumentPaths(CTreeDocument* pDocument)
{
    std::vector<CString> paths;
    if (pDocument == nullptr)
        return paths;
    CspFindMarked visitor;
    pDocument->AcceptVisitor(&visitor);
    // Marked entries that are no document files are passed over, so the result can be shorter than
    // the visitor's list.
    for (INT_PTR i = 0; i < visitor.Documents.GetSize(); ++i)
        if (auto* pFile = dynamic_cast<CDokumentendatei*>(visitor.Documents.GetAt(i)))
            paths.push_back(pFile->GetFilePath());
    return paths;
}

std::vector<std::uint8_t> BuildDropFilesBlock(const std::vector<CString>& paths)
{
    std::vector<std::uint8_t> block;
    // The header is five 4-byte values, so the first path starts at byte 20; a change to the
    // header must change this number too.
    AppendDword(block, 20); // offset of the first path
    AppendDword(block, 0);  // drop point x
    AppendDword(block, 0);  // drop point y
    AppendDword(block, 0);  // not in the non-client area
    AppendDword(block, 1);  // wide characters
    for (const CString& path : paths)
        AppendPathUtf16(block, path);
    // Follows the zero of the last path and so ends the list. The single path "/a" gives 20 + 6 +
    // 2 = 28 bytes, an empty list 22.
    AppendUtf16(block, 0);
    return block;
}

std::string FileUri(const CString& path)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (unsigned char c : ToUTF8(path))
    {
        if (Unreserved(c))
            uri += static_cast<char>(c);
        else
        {
            uri += '%';
            uri += digits[c >> 4];
            uri += digits[c & 0x0F];
        }
    }
    return uri;
}

std::string BuildUriList(const std::vector<CString>& paths)
{
    std::string text;
    for (const CString& path : paths)
        text += FileUri(path) + "\r\n";
    return text;
}

std::string BuildGnomeCopiedFiles(const std::vector<CString>& paths)
{
    // The line break goes before each address, so the text ends without one, unlike the URI list.
    std::string text = "copy";
    for (const CString& path : paths)
        text += "\n" + FileUri(path);
    return text;
}

void CopyMarkedDocumentsToClipboard(CTreeDocument* pDocument)
{
    if (pDocument == nullptr)
        return;
    const std::vector<CString> paths = CollectMarkedDocumentPaths(pDocument);
    auto source = std::make_unique<COleDataSource>();
    source->CacheGlobalData(DropFilesFormat, BuildDropFilesBlock(paths));
    const std::string uris = BuildUriList(paths);
    source->CacheGlobalData(static_cast<CLIPFORMAT>(RegisterClipboardFormatW(L"text/uri-list")),
                            std::vector<BYTE>(uris.begin(), uris.end()));
    const std::string copied = BuildGnomeCopiedFiles(paths);
    source->CacheGlobalData(static_cast<CLIPFORMAT>(RegisterClipboardFormatW(L"x-special/gnome-copied-files")),
                            std::vector<BYTE>(copied.begin(), copied.end()));
    // Ownership of the source passes on here; it must be filled before this call.
    PutDataSourceOnClipboard(std::move(source));
}
