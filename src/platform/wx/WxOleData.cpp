#include "platform/wx/WxOleData.h"

#include "platform/RegisteredNames.h"

#include <memory>

bool WxFormatOf(CLIPFORMAT format, wxDataFormat& wxFormat)
{
    const CString name = GetRegisteredName(format);
    if (name.IsEmpty())
        return false;
    wxFormat = wxDataFormat(wxString(name.GetString(), static_cast<size_t>(name.GetLength())));
    return true;
}

wxDataObject* MakeWxDataObject(const COleDataSource& source)
{
    auto composite = std::make_unique<wxDataObjectComposite>();
    bool any = false;
    for (CLIPFORMAT format : source.GetFormats())
    {
        wxDataFormat wxFormat;
        if (!WxFormatOf(format, wxFormat))
            continue;
        const std::vector<BYTE>& bytes = *source.GetCachedData(format);
        auto* pCustom = new wxCustomDataObject(wxFormat); // owned by the composite
        pCustom->SetData(bytes.size(), bytes.data());
        composite->Add(pCustom);
        any = true;
    }
    return any ? composite.release() : nullptr;
}
