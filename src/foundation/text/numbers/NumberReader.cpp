/*
 * Reads a number by copying its accepted characters into a plain string with "." as decimal mark
 * and no group separators, then converting that with std::from_chars, which ignores the locale.
 * The scan decides where the number ends, so trailing text is no error. The caller's value is
 * written only on success.
 */
#include "foundation/text/numbers/NumberReader.h"

#include <charconv>
#include <string>
#include <system_error>

namespace
{
bool IsDigit(wchar_t ch)
{
    return ch >= L'0' && ch <= L'9';
}

bool IsBlank(wchar_t ch)
{
    return ch == L' ' || ch == L'\t' || ch == L'\n' || ch == L'\r' || ch == L'\v' || ch == L'\f';
}
} // namespace

BOOL ReadLeadingNumber(const CString& text, wchar_t decimalSeparator, wchar_t groupSeparator, double& value)
{
    const std::wstring& s = text.str();
    const size_t size = s.size();
    size_t i = 0;
    while (i < size && IsBlank(s[i]))
        ++i;

    std::string number;
    if (i < size && (s[i] == L'+' || s[i] == L'-'))
    {
        // A plus is skipped but not copied, because from_chars rejects it.
        if (s[i] == L'-')
            number += '-';
        ++i;
    }
    bool anyDigit = false;
    while (i < size)
    {
        if (IsDigit(s[i]))
        {
            number += static_cast<char>(s[i]);
            anyDigit = true;
            // Group lengths are not checked: "1,2,3" reads as 123, while "1, 2" stops after the 1.
            ++i;
        }
        else if (groupSeparator != 0 && s[i] == groupSeparator && anyDigit && i + 1 < size && IsDigit(s[i + 1]))
        {
            ++i;
        }
        else
        {
            break;
        }
    }
    if (i < size && s[i] == decimalSeparator)
    {
        // "5." and ".5" are both numbers, a separator alone is not.
        const bool digitFollows = i + 1 < size && IsDigit(s[i + 1]);
        if (anyDigit || digitFollows)
        {
            number += '.';
            ++i;
            while (i < size && IsDigit(s[i]))
            {
                number += static_cast<char>(s[i]);
                anyDigit = true;
                ++i;
            }
        }
    }
    if (!anyDigit)
        return FALSE;
    if (i < size && (s[i] == L'e' || s[i] == L'E'))
    {
        size_t j = i + 1;
        // The exponent is collected apart and added only once it has a digit, so "2e+" reads as 2.
        std::string exponent = "e";
        if (j < size && (s[j] == L'+' || s[j] == L'-'))
        {
            exponent += static_cast<char>(s[j]);
            ++j;
        }
        if (j < size && IsDigit(s[j]))
        {
            while (j < size && IsDigit(s[j]))
                exponent += static_cast<char>(s[j++]);
            number += exponent;
        }
    }
    double parsed = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    if (error != std::errc() || end != number.data() + number.size())
        return FALSE;
    value = parsed;
    return TRUE;
}
