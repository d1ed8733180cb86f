#pragma once
// A clipboard in memory that keeps the last data source it was given, installed for
// the lifetime of the object.

#include "platform/OleClipboard.h"

class CMemoryOleClipboard : public IOleClipboard
{
public:
    CMemoryOleClipboard() { SetOleClipboard(this); }
    ~CMemoryOleClipboard() override { SetOleClipboard(nullptr); }

    BOOL SetDataSource(std::unique_ptr<COleDataSource> source) override
    {
        m_source = std::move(source);
        return TRUE;
    }
    std::unique_ptr<IOleDataProvider> GetDataProvider() override
    {
        return std::make_unique<CProvider>(m_source);
    }

    std::unique_ptr<COleDataSource> m_source;

private:
    class CProvider : public IOleDataProvider
    {
    public:
        // Reads the source the clipboard holds at the time of each question.
        explicit CProvider(const std::unique_ptr<COleDataSource>& source) : m_source(source) {}
        BOOL IsDataAvailable(CLIPFORMAT format) override
        {
            return m_source != nullptr && m_source->GetCachedData(format) != nullptr;
        }
        BOOL GetData(CLIPFORMAT format, std::vector<BYTE>& data) override
        {
            const std::vector<BYTE>* pData = m_source != nullptr ? m_source->GetCachedData(format) : nullptr;
            if (pData == nullptr)
                return FALSE;
            data = *pData;
            return TRUE;
        }

    private:
        const std::unique_ptr<COleDataSource>& m_source;
    };
};
