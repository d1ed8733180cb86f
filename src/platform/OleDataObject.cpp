/*
 * Forwards each question to the attached provider; an empty m_provider means nothing is attached,
 * and every attach replaces the previous provider, even with null.
 */
#include "platform/OleDataObject.h"

#include "platform/OleClipboard.h"

BOOL COleDataObject::AttachClipboard()
{
    m_provider = GetOleClipboard().GetDataProvider();
    return m_provider != nullptr;
}

void COleDataObject::Attach(std::unique_ptr<IOleDataProvider> provider)
{
    m_provider = std::move(provider);
}

void COleDataObject::Release()
{
    m_provider.reset();
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT format)
{
    return m_provider != nullptr && format != 0 && m_provider->IsDataAvailable(format);
}

BOOL COleDataObject::GetGlobalData(CLIPFORMAT format, std::vector<BYTE>& data)
{
    data.clear();
    if (m_provider == nullptr || format == 0)
        return FALSE;
    if (m_provider->GetData(format, data))
        return TRUE;
    // The provider may have written some bytes before it failed.
    data.clear();
    return FALSE;
}
