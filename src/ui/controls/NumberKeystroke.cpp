#include "ui/controls/NumberKeystroke.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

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

// A decimal number with the point as separator that takes up the whole text, read as the
// C library reads one (leading blanks, a sign, digits with an optional point, an exponent
// only where digits follow it), but without the process locale. FALSE when anything is
// left over.
bool ReadWholeNumber(const std::wstring& text, double& value)
{
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    std::string number;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-'))
    {
        if (text[i] == L'-')
            number += '-';
        ++i;
    }
    bool anyDigit = false;
    for (; i < text.size() && IsDigit(text[i]); ++i, anyDigit = true)
        number += static_cast<char>(text[i]);
    if (i < text.size() && text[i] == L'.')
    {
        number += '.';
        for (++i; i < text.size() && IsDigit(text[i]); ++i, anyDigit = true)
            number += static_cast<char>(text[i]);
    }
    if (!anyDigit)
        return false;
    if (i < text.size() && (text[i] == L'e' || text[i] == L'E'))
    {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == L'+' || text[j] == L'-'))
            exponent += static_cast<char>(text[j++]);
        if (j < text.size() && IsDigit(text[j]))
        {
            for (; j < text.size() && IsDigit(text[j]); ++j)
                exponent += static_cast<char>(text[j]);
            number += exponent;
            i = j;
        }
    }
    if (i != text.size())
        return false;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A number beyond the double range reads as infinite, as the C library gives it.
    if (error == std::errc::result_out_of_range)
        value = number[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    return end == number.data() + number.size();
}
} // namespace

NumberKeystroke CheckNumberKeystroke(const CString& text, long selectionStart, long selectionEnd, wchar_t ch,
                                     double minimum, double maximum)
{
    std::wstring candidate = text.str();
    const size_t length = candidate.size();
    const size_t from = static_cast<size_t>(std::clamp(selectionStart, 0L, static_cast<long>(length)));
    const size_t to =
        static_cast<size_t>(std::clamp(selectionEnd, static_cast<long>(from), static_cast<long>(length)));
    candidate.replace(from, to - from, 1, ch);
    for (wchar_t& c : candidate)
        if (c == L',')
            c = L'.';
    if (candidate == L"-" || candidate == L"+")
        return NumberKeystroke::Accepted;
    double value = 0.0;
    if (!ReadWholeNumber(candidate, value))
        return NumberKeystroke::Malformed;
    if (value > maximum || value < minimum)
        return NumberKeystroke::OutOfRange;
    return NumberKeystroke::Accepted;
}
