#pragma once
// A profile section in memory for the tool bar tests: it keeps integers and texts by name,
// deletes on a null text as the application profile does, and records whether a write
// happened outside WriteTogether and how often that ran.

#include "look/ToolbarProfile.h"

#include <map>
#include <variant>

class FakeToolbarProfile final : public IToolbarProfile
{
public:
    using Value = std::variant<int, CString>;

    int GetInt(LPCTSTR entry, int nDefault) override
    {
        const auto found = m_values.find(entry);
        return found != m_values.end() && std::holds_alternative<int>(found->second)
                   ? std::get<int>(found->second)
                   : nDefault;
    }
    CString GetString(LPCTSTR entry, LPCTSTR lpszDefault) override
    {
        const auto found = m_values.find(entry);
        return found != m_values.end() && std::holds_alternative<CString>(found->second)
                   ? std::get<CString>(found->second)
                   : CString(lpszDefault);
    }
    void WriteInt(LPCTSTR entry, int nValue) override
    {
        Note();
        m_values[entry] = nValue;
    }
    void WriteString(LPCTSTR entry, LPCTSTR value) override
    {
        Note();
        if (value == nullptr)
            m_values.erase(entry);
        else
            m_values[entry] = CString(value);
    }
    void WriteTogether(const std::function<void()>& writes) override
    {
        ++m_nBatches;
        m_bInBatch = true;
        writes();
        m_bInBatch = false;
    }

    void Set(LPCTSTR entry, Value value) { m_values[entry] = std::move(value); }
    bool Has(LPCTSTR entry) const { return m_values.count(entry) != 0; }
    const std::map<CString, Value>& Values() const { return m_values; }
    int Batches() const { return m_nBatches; }
    int WritesOutsideBatch() const { return m_nLooseWrites; }

private:
    void Note()
    {
        if (!m_bInBatch)
            ++m_nLooseWrites;
    }

    std::map<CString, Value> m_values;
    bool m_bInBatch = false;
    int m_nBatches = 0;
    int m_nLooseWrites = 0;
};
