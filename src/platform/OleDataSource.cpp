/*
 * Keeps a list with one entry per format, searched from the front; replacing bytes in place
 * preserves the order GetFormats reports.
 */
#include "platform/OleDataSource.h"

void COleDataSource::CacheGlobalData(CLIPFORMAT format, std::vector<BYTE> data)
{
    if (format == 0)
        return;
    for (auto& [cached, bytes] : m_data)
    {
        if (cached == format)
        {
            bytes = std::move(data);
            return;
        }
    }
    m_data.emplace_back(format, std::move(data));
}

// The pointer refers into m_data, so do not keep it across CacheGlobalData or Empty.
const std::vector<BYTE>* COleDataSource::GetCachedData(CLIPFORMAT format) const
{
    for (const auto& [cached, bytes] : m_data)
    {
        if (cached == format)
            return &bytes;
    }
    return nullptr;
}

std::vector<CLIPFORMAT> COleDataSource::GetFormats() const
{
    std::vector<CLIPFORMAT> formats;
    for (const auto& entry : m_data)
        formats.push_back(entry.first);
    return formats;
}

void COleDataSource::Empty()
{
    m_data.clear();
}
