#pragma once
// Text values of the program. CString holds wide text, one wchar_t per character;
// CStringA holds 8-bit text. UTF-16 appears only at the borders (archives, files,
// clipboard), where FromUTF16/ToUTF16 convert. Conversions between the two widths
// in constructors read and write UTF-8; code-page conversions live in the text foundation.

#include "platform/WinTypes.h"

#include <compare>
#include <cstdarg>
#include <functional>
#include <string>
#include <type_traits>

template <typename Ch>
class CStringT
{
public:
    using XCHAR = Ch;
    using PCXSTR = const Ch*;
    using PXSTR = Ch*;
    // The other width, for the converting constructors.
    using YCHAR = std::conditional_t<std::is_same_v<Ch, wchar_t>, char, wchar_t>;

    CStringT() = default;
    CStringT(const CStringT&) = default;
    CStringT(CStringT&&) noexcept = default;
    CStringT& operator=(const CStringT&) = default;
    CStringT& operator=(CStringT&&) noexcept = default;

    CStringT(const Ch* text);                       // null gives the empty text
    CStringT(const Ch* text, int length);
    CStringT(Ch ch, int repeat = 1);
    CStringT(const std::basic_string<Ch>& text) : m_text(text) {}
    explicit CStringT(std::basic_string<Ch>&& text) : m_text(std::move(text)) {}
    CStringT(const YCHAR* text);                    // converted through UTF-8
    CStringT(const CStringT<YCHAR>& other);          // converted through UTF-8

    CStringT& operator=(const Ch* text);
    CStringT& operator=(Ch ch);
    CStringT& operator=(const YCHAR* text);
    CStringT& operator=(const CStringT<YCHAR>& other);

    // Size and access
    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    Ch GetAt(int index) const;
    void SetAt(int index, Ch ch);
    Ch operator[](int index) const { return GetAt(index); }
    operator const Ch*() const { return m_text.c_str(); }
    const Ch* GetString() const { return m_text.c_str(); }
    const std::basic_string<Ch>& str() const { return m_text; }

    // Pieces
    CStringT Left(int count) const;
    CStringT Mid(int first) const;
    CStringT Mid(int first, int count) const;
    CStringT Right(int count) const;
    CStringT SpanIncluding(const Ch* charSet) const;
    CStringT SpanExcluding(const Ch* charSet) const;
    CStringT Tokenize(const Ch* tokens, int& start) const;

    // Searching: answers the index or -1
    int Find(Ch ch, int start = 0) const;
    int Find(const Ch* sub, int start = 0) const;
    int ReverseFind(Ch ch) const;
    int FindOneOf(const Ch* charSet) const;

    // Changing: the counting forms answer how many places changed
    int Replace(Ch oldCh, Ch newCh);
    int Replace(const Ch* oldText, const Ch* newText);
    int Remove(Ch ch);
    int Insert(int index, Ch ch);
    int Insert(int index, const Ch* text);
    int Delete(int index, int count = 1);
    CStringT& MakeUpper();
    CStringT& MakeLower();
    CStringT& MakeReverse();
    CStringT& Trim();
    CStringT& Trim(Ch target);
    CStringT& Trim(const Ch* targets);
    CStringT& TrimLeft();
    CStringT& TrimLeft(Ch target);
    CStringT& TrimLeft(const Ch* targets);
    CStringT& TrimRight();
    CStringT& TrimRight(Ch target);
    CStringT& TrimRight(const Ch* targets);
    void Append(const Ch* text);
    void Append(const Ch* text, int length);
    void AppendChar(Ch ch) { m_text.push_back(ch); }
    void Truncate(int length);
    void SetString(const Ch* text);
    void SetString(const Ch* text, int length);

    // Comparing: <0, 0, >0. Compare and Collate compare code units; CompareNoCase folds A-Z only.
    int Compare(const Ch* other) const;
    // Compare(other) == 0, without measuring the other text first: a record's load asks it
    // of short literals several times.
    bool Equals(const Ch* other) const
    {
        if (other == nullptr)
            return m_text.empty();
        const Ch* own = m_text.data();
        const size_t length = m_text.size();
        for (size_t i = 0; i < length; ++i)
            if (other[i] == Ch() || other[i] != own[i])
                return false;
        return other[length] == Ch();
    }
    int CompareNoCase(const Ch* other) const;
    int Collate(const Ch* other) const;
    int CollateNoCase(const Ch* other) const;

    // printf forms as the framework knows them: in a wide pattern %s and %c take wide
    // arguments and %S narrow ones; %I64d and %lld take 64-bit integers.
    void Format(const Ch* pattern, ...);
    void AppendFormat(const Ch* pattern, ...);
    void FormatV(const Ch* pattern, va_list args);
    void AppendFormatV(const Ch* pattern, va_list args);

    // Direct buffer access: GetBuffer gives room for at least minLength characters;
    // ReleaseBuffer(-1) takes the length up to the first zero.
    Ch* GetBuffer(int minLength = 0);
    Ch* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);
    void Preallocate(int length) { m_text.reserve(static_cast<size_t>(length)); }

    CStringT& operator+=(const CStringT& other) { m_text += other.m_text; return *this; }
    CStringT& operator+=(const Ch* text);
    CStringT& operator+=(Ch ch) { m_text.push_back(ch); return *this; }

    friend CStringT operator+(const CStringT& a, const CStringT& b) { return CStringT(a.m_text + b.m_text); }
    friend CStringT operator+(const CStringT& a, const Ch* b) { CStringT r(a); r += b; return r; }
    friend CStringT operator+(const Ch* a, const CStringT& b) { CStringT r(a); r += b; return r; }
    friend CStringT operator+(const CStringT& a, Ch b) { CStringT r(a); r += b; return r; }
    friend CStringT operator+(Ch a, const CStringT& b) { CStringT r(a); r += b; return r; }

    friend bool operator==(const CStringT& a, const CStringT& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CStringT& a, const Ch* b) { return a.Equals(b); }
    friend bool operator==(const Ch* a, const CStringT& b) { return b.Equals(a); }
    friend bool operator!=(const CStringT& a, const CStringT& b) { return !(a == b); }
    friend bool operator!=(const CStringT& a, const Ch* b) { return !(a == b); }
    friend bool operator!=(const Ch* a, const CStringT& b) { return !(a == b); }
    // Without it, pairs and tuples of texts would order by the converted pointers.
    friend std::strong_ordering operator<=>(const CStringT& a, const CStringT& b) { return a.m_text <=> b.m_text; }
    friend bool operator<(const CStringT& a, const CStringT& b) { return a.m_text < b.m_text; }
    friend bool operator>(const CStringT& a, const CStringT& b) { return b.m_text < a.m_text; }
    friend bool operator<=(const CStringT& a, const CStringT& b) { return !(b.m_text < a.m_text); }
    friend bool operator>=(const CStringT& a, const CStringT& b) { return !(a.m_text < b.m_text); }

private:
    std::basic_string<Ch> m_text;
};

using CString = CStringT<wchar_t>;
using CStringW = CStringT<wchar_t>;
using CStringA = CStringT<char>;

extern template class CStringT<wchar_t>;
extern template class CStringT<char>;

// Border conversions. Invalid UTF-8 bytes are taken as the Latin-1 character of the
// same value, so no byte is lost; wide characters beyond U+FFFF become surrogate pairs.
std::string ToUTF8(const CString& text);
CString FromUTF8(const std::string& utf8);
CString FromUTF8(const char* utf8, size_t length);
std::u16string ToUTF16(const CString& text);
CString FromUTF16(const std::u16string& utf16);
CString FromUTF16(const char16_t* utf16, size_t length);

template <typename Ch>
struct std::hash<CStringT<Ch>>
{
    size_t operator()(const CStringT<Ch>& s) const noexcept { return std::hash<std::basic_string<Ch>>()(s.str()); }
};
