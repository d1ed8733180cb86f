#pragma once
// A set of texts that remembers the order in which they were first added. Texts are
// compared by character codes: texts differing in case are different members.

#include "platform/Arrays.h"

#include <functional>
#include <set>

class CUniqueStr
{
public:
    CUniqueStr() = default;
    CUniqueStr(const CUniqueStr&) = delete;
    CUniqueStr& operator=(const CUniqueStr&) = delete;
    virtual ~CUniqueStr() = default;

    // Appends the text unless it is present.
    void Add(const CString& text);
    BOOL Contains(const CString& text) const;
    // In the order of first addition.
    void ForEach(const std::function<void(const CString& text)>& function) const;

    INT_PTR GetCount() const { return m_Texts.GetSize(); }
    const CString& GetAt(INT_PTR nIndex) const { return m_Texts.GetAt(nIndex); }

private:
    std::set<CString> m_Members; // answers membership in O(log n)
    CStringArray m_Texts;        // the same texts in the order of first addition
};
