#pragma once
// A report entry whose plain-text lines are exactly the given ones, for tests that need
// a report's text without the empty lines the text kinds add.

#include "platform/Arrays.h"
#include "reports/Berichteintrag.h"

#include <utility>
#include <vector>

class CLinesEntry : public CBerichteintrag
{
public:
    explicit CLinesEntry(std::vector<CString> lines) : m_Lines(std::move(lines)) {}
    void AppendTextLines(CStringArray* pLines, int /*flag*/) const override
    {
        for (const CString& line : m_Lines)
            pLines->Add(line);
    }

private:
    std::vector<CString> m_Lines;
};
