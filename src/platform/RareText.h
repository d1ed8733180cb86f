#pragma once
// A text that most of its holders leave empty, in the room of one pointer: a record
// class with such fields pays for their characters only where it holds any, instead of
// an empty CString for each of them in each of its records. It reads as a CString, and
// the archive writes and reads it exactly as one.

#include "platform/CString.h"

#include <memory>

class CArchive;

class RareText
{
public:
    RareText() = default;
    RareText(const RareText& other) { *this = other.Get(); }
    RareText(RareText&&) noexcept = default;
    RareText& operator=(const RareText& other) { return *this = other.Get(); }
    RareText& operator=(RareText&&) noexcept = default;

    // An empty text lets go of the room; any other takes its own.
    RareText& operator=(const CString& text);
    RareText& operator=(CString&& text);
    RareText& operator=(const wchar_t* text) { return *this = CString(text); }

    const CString& Get() const;
    operator const CString&() const { return Get(); }
    const wchar_t* GetString() const { return Get().GetString(); }
    int GetLength() const { return Get().GetLength(); }
    bool IsEmpty() const { return m_pText == nullptr; }
    void Empty() { m_pText.reset(); }

private:
    std::unique_ptr<CString> m_pText; // null for the empty text
};

CArchive& operator<<(CArchive& ar, const RareText& text);
CArchive& operator>>(CArchive& ar, RareText& text);
