// A record on the clipboard: its XML text, as zero-terminated UTF-16, under the
// clipboard format named after its type.

#include "model/TreeEntry.h"

#include "model/ClipboardXmlScope.h"
#include "model/XmlText.h"
#include "platform/OleClipboard.h"
#include "platform/RegisteredNames.h"

#include <memory>
#include <new>
#include <tinyxml.h>

CString CTreeEntry::BuildClipboardXml()
{
    // Kept alive until the function returns, so that SaveToXML runs within it.
    const ClipboardXmlScope clipboardScope;
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "", "")); // owned by the document
    auto* pRoot = new TiXmlElement("Root");                     // owned by the document
    document.LinkEndChild(pRoot);
    SaveToXML(pRoot, GetTypeName());
    TiXmlPrinter printer;
    document.Accept(&printer);
    return FromXmlText(printer.CStr());
}

// Answers 0 when there is no data source, the format is 0 or memory runs out; other exceptions
// reach the caller.
int CTreeEntry::FillDataSource(COleDataSource* pDataSource)
{
    const UINT format = GetClipboardFormat();
    if (pDataSource == nullptr || format == 0)
        return 0;
    try
    {
        const std::u16string text = ToUTF16(BuildClipboardXml());
        // Two bytes per UTF-16 unit plus a zeroed terminator: "AB" takes (2 + 1) * 2 = 6 bytes, 41
        // 00 42 00 00 00.
        std::vector<BYTE> bytes((text.size() + 1) * 2, 0);
        for (size_t i = 0; i < text.size(); ++i)
        {
            bytes[2 * i] = static_cast<BYTE>(text[i] & 0xFF);
            bytes[2 * i + 1] = static_cast<BYTE>(text[i] >> 8);
        }
        pDataSource->CacheGlobalData(static_cast<CLIPFORMAT>(format), std::move(bytes));
    }
    catch (const std::bad_alloc&)
    {
        return 0;
    }
    return 1;
}

// Windows gives the same number for the same name in every process, so a reader finds the data by
// registering this name too. A failed registration yields 0.
UINT CTreeEntry::GetTypeClipboardFormat()
{
    return RegisterClipboardFormatW(GetTypeName() + L"_xml");
}

void CTreeEntry::CopyThisToClipboard()
{
    auto source = std::make_unique<COleDataSource>();
    // When filling fails the clipboard keeps its old content, and the source is freed on return.
    if (FillDataSource(source.get()))
        PutDataSourceOnClipboard(std::move(source));
}
