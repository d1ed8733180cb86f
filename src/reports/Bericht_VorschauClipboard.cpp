// The report preview on the clipboard: its report as RTF and text, its own XML element,
// and previews pasted behind it.

#include "reports/Bericht_Vorschau.h"

#include "foundation/text/encodings/Windows1252.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "model/DataNote.h"
#include "model/RecordViewHints.h"
#include "model/TreeDocument.h"
#include "model/XmlText.h"
#include "platform/OleClipboard.h"
#include "platform/OleDataObject.h"
#include "platform/RegisteredNames.h"
#include "project/DataObjectText.h"
#include "project/RecordXmlText.h"
#include "reports/Bericht.h"
#include "shell/RecordClipboardFormats.h"

#include <tinyxml.h>

#include <memory>
#include <vector>

namespace
{
// The text in the ANSI code page, without a terminating zero.
std::vector<BYTE> AnsiBytes(const CString& text)
{
    std::vector<BYTE> bytes;
    bytes.reserve(static_cast<size_t>(text.GetLength()));
    for (int i = 0; i < text.GetLength(); ++i)
        bytes.push_back(static_cast<BYTE>(WideToWindows1252(text[i])));
    return bytes;
}
} // namespace

void CBericht_Vorschau::CopyToClipboard()
{
    auto pSource = std::make_unique<COleDataSource>();
    if (m_pReport)
    {
        CString rtf;
        m_pReport->GetRtf(rtf);
        if (!rtf.IsEmpty())
        {
            const std::vector<BYTE> bytes = AnsiBytes(rtf);
            pSource->CacheGlobalData(static_cast<CLIPFORMAT>(RegisterClipboardFormatW(L"Rich Text Format")),
                                     bytes);
            // The name under which the desktop's programs look for RTF.
            pSource->CacheGlobalData(static_cast<CLIPFORMAT>(RegisterClipboardFormatW(L"text/rtf")), bytes);
        }
        CStringArray lines;
        m_pReport->GetTextLines(&lines, 1);
        CString text;
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
            text += lines[i] + L"\n";
        if (!text.IsEmpty())
            pSource->CacheGlobalData(CF_TEXT, AnsiBytes(text));
    }
    PutDataSourceOnClipboard(std::move(pSource));
}

void CBericht_Vorschau::Paste()
{
    COleDataObject clipboard;
    if (clipboard.AttachClipboard())
        PasteBehind(&clipboard);
}

bool CBericht_Vorschau::PasteBehind(COleDataObject* pDataObject)
{
    CString text;
    if (pDataObject == nullptr || !ReadDataObjectText(pDataObject, g_cfBericht_Vorschau, text))
        return false;
    CTreeEntry* pParent = GetParent();
    std::unique_ptr<CBericht_Vorschau> pRead(
        ReadRecordFromXmlText<CBericht_Vorschau>(text, "Bericht_Vorschau", pParent));
    if (!pRead)
        return false;
    CObArray* pList = GetParentArray();
    // Without a list to go into the new preview is dropped again.
    if (pList == nullptr || pParent == nullptr)
        return true;
    const int position = Position();
    CBericht_Vorschau* pNew = pRead.release(); // the parent's list's from here on
    pNew->SetDocument(FindTreeDocument(pParent));
    CTreeEntry::InsertAsChildAt(pNew, pList, pParent, 1, position + 1);
    pNew->OnInserted();
    MarkInViews(pNew, 1);
    return true;
}

int CBericht_Vorschau::SaveToXML(TiXmlElement* pElement, const CString& typeName)
{
    if (pElement == nullptr)
        return 0;
    auto* pOwn = new TiXmlElement(ToXmlText(typeName)); // owned by pElement below
    pOwn->SetAttribute("TypeOf", ToXmlText(GetTypeName()));
    pElement->LinkEndChild(pOwn);
    return 1;
}

int CBericht_Vorschau::LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent)
{
    if (pElement == nullptr)
        return 0;
    const char* pId = pElement->Attribute("iID");
    if (pId != nullptr && *pId != '\0')
    {
        auto* pNote = new CDataNote; // the record's
        pNote->SetId(StrToInt(FromXmlText(pId)));
        SetDataNote(pNote);
    }
    SetParent(pParent);
    return 1;
}
