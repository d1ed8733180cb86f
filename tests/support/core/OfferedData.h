#pragma once
// Data as a clipboard or a drop hands it in, for tests that paste or probe without a
// clipboard: bytes offered under formats, and texts in the wide form that
// CF_UNICODETEXT and the records' own formats carry.

#include "platform/OleDataObject.h"

#include <map>
#include <memory>
#include <vector>

class COfferedData : public IOleDataProvider
{
public:
    std::map<CLIPFORMAT, std::vector<BYTE>> formats;
    BOOL IsDataAvailable(CLIPFORMAT format) override { return formats.count(format) ? TRUE : FALSE; }
    BOOL GetData(CLIPFORMAT format, std::vector<BYTE>& data) override
    {
        if (!formats.count(format))
            return FALSE;
        data = formats[format];
        return TRUE;
    }
};

// UTF-16LE with the closing zero unit.
inline std::vector<BYTE> Utf16Bytes(const CString& text)
{
    std::vector<BYTE> bytes;
    for (char16_t unit : ToUTF16(text))
    {
        bytes.push_back(static_cast<BYTE>(unit & 0xFF));
        bytes.push_back(static_cast<BYTE>(unit >> 8));
    }
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
}

inline COleDataObject Offering(CLIPFORMAT format, std::vector<BYTE> bytes)
{
    auto provider = std::make_unique<COfferedData>();
    provider->formats[format] = std::move(bytes);
    COleDataObject data;
    data.Attach(std::move(provider));
    return data;
}
