#pragma once
// An HTML sink that keeps every call, in order, as "block:" or "text:" and the piece.

#include "reports/HtmlSink.h"

#include <vector>

class CRecordingHtmlSink : public IHtmlSink
{
public:
    void WriteBlock(const CString& html) override { m_calls.push_back(L"block:" + html); }
    void WriteText(const CString& html) override { m_calls.push_back(L"text:" + html); }

    const std::vector<CString>& Calls() const { return m_calls; }

private:
    std::vector<CString> m_calls;
};
