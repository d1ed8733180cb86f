/*
 * Converts integers, doubles, column indexes and hours to text, reads numbers back and rounds
 * them. Doubles are written by DoubleStr, whose result DoubleShortStr trims and DoubleStrPoint
 * groups. StrToDouble settles which mark is the decimal one and passes the text to StringToDouble,
 * which relies on ReadLeadingNumber. An empty separator argument stands for the user's decimal
 * separator from the locale facts.
 */
#include "foundation/text/numbers/NumberTexts.h"

#include "foundation/text/numbers/LocaleFacts.h"
#include "foundation/text/numbers/NumberReader.h"
#include "foundation/text/encodings/Windows1252.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

namespace
{
CString UserDecimalSeparator()
{
    // The cast keeps codes above 127 from turning negative where char is signed.
    return CString(Windows1252ToWide(static_cast<unsigned char>(GetDecimalSeparator())));
}
} // namespace

CString IntStr(int value, int width)
{
    CString text;
    text.Format(L"%d", value);
    const int signLength = value < 0 ? 1 : 0;
    // Zeros go in after the minus, and the sign counts towards the width: -5 at width 4 grows to
    // "-05" and then "-005". Longer numbers are not cut.
    while (text.GetLength() < width)
        text.Insert(signLength, L'0');
    return text;
}

CString IntStrUnpadded(int value, int /*width*/)
{
    return IntToStr(value);
}

CString IntToStr(int value)
{
    CString text;
    text.Format(L"%d", value);
    return text;
}

int StrToInt(CString text)
{
    const std::wstring& s = text.str();
    size_t i = 0;
    while (i < s.size() && (s[i] == L' ' || (s[i] >= L'\t' && s[i] <= L'\r')))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == L'+' || s[i] == L'-'))
        negative = s[i++] == L'-';
    std::int64_t magnitude = 0;
    for (; i < s.size() && s[i] >= L'0' && s[i] <= L'9'; ++i)
    {
        magnitude = magnitude * 10 + (s[i] - L'0');
        // Holding the magnitude at INT_MAX + 1 keeps long digit strings from overflowing 64 bits
        // and still lets INT_MIN through. A positive value of that size is lowered to INT_MAX
        // below.
        if (magnitude > static_cast<std::int64_t>(INT_MAX) + 1)
            magnitude = static_cast<std::int64_t>(INT_MAX) + 1;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

CString ExcelColumnStr(int index)
{
    CString name;
    // The letters have no zero digit, hence the - 1 at each step: 701 gives Z, then 701 / 26 - 1 =
    // 25 gives another Z, then -1 ends the loop. A negative index gives empty text.
    for (int n = index; n >= 0; n = n / 26 - 1)
        name.Insert(0, static_cast<wchar_t>(L'A' + n % 26));
    return name;
}

double StringToDouble(CString text, BOOL useUserLocale)
{
    wchar_t decimal = L'.';
    wchar_t group = L',';
    if (useUserLocale)
    {
        const CLocaleFacts facts = GetLocaleFacts();
        decimal = facts.decimalSeparator.IsEmpty() ? L'.' : facts.decimalSeparator[0];
        // 0 tells ReadLeadingNumber to accept no group separator.
        group = facts.groupSeparator.IsEmpty() ? 0 : facts.groupSeparator[0];
    }
    double value = 0.0;
    // Unreadable text gives 0.0, which a caller can't tell from a real zero.
    return ReadLeadingNumber(text, decimal, group, value) ? value : 0.0;
}

// When both "," and "." occur (neither first), the one that comes first separates
// thousands. When only one of them occurs, and more than once, it separates thousands
// too ("1.234.567"); a single one is a decimal mark ("1,234" is 1.234).
double StrToDouble(CString text)
{
    const int point = text.Find(L'.');
    const int comma = text.Find(L',');
    // In "1.234,56" the point comes first and is removed; the comma left over becomes the decimal
    // point below, giving 1234.56.
    if (point > 0 && comma > 0)
        text.Remove(point < comma ? L'.' : L',');
    else if (point >= 0 && comma < 0 && text.Find(L'.', point + 1) >= 0)
        text.Remove(L'.');
    else if (comma >= 0 && point < 0 && text.Find(L',', comma + 1) >= 0)
        text.Remove(L',');
    text.Replace(L',', L'.');
    return StringToDouble(text, FALSE);
}

CString DoubleStr(double value, int decimals, CString separator)
{
    if (separator.IsEmpty())
        separator = UserDecimalSeparator();
    const int precision = decimals < 0 ? 0 : decimals;
    // Fixed notation never needs more than the 309 integer digits of the largest double.
    std::string buffer(static_cast<size_t>(precision) + 330, '\0');
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, precision);
    buffer.resize(static_cast<size_t>(result.ptr - buffer.data()));

    bool anyDigit = false;
    bool allZero = true;
    for (char ch : buffer)
        if (ch >= '0' && ch <= '9')
        {
            anyDigit = true;
            allZero = allZero && ch == '0';
        }
    // A small negative value can round to "-0.00", which loses its minus here. The digit check
    // keeps "-inf" as it is, since that has no digits.
    if (!buffer.empty() && buffer[0] == '-' && anyDigit && allZero)
        buffer.erase(0, 1);

    CString text(buffer.c_str());
    text.Replace(L".", separator);
    return text;
}

CString DoubleShortStr(double value, int decimals, CString separator)
{
    if (value == 0.0)
        return CString();
    if (separator.IsEmpty())
        separator = UserDecimalSeparator();
    CString text = DoubleStr(value, decimals, separator);
    // Zeros are trimmed only behind a decimal separator; without this test "100" would shrink to
    // "1".
    if (text.Find(separator) > 0)
    {
        while (text.GetLength() > 0 && text[text.GetLength() - 1] == L'0')
            text.Truncate(text.GetLength() - 1);
        if (text.GetLength() >= separator.GetLength() && text.Right(separator.GetLength()) == separator)
            text.Truncate(text.GetLength() - separator.GetLength());
    }
    // Catches values that only round to zero: 0.001 with two decimals goes from "0.00" to "0" and
    // then to empty text.
    if (text == L"0")
        return CString();
    return text;
}

CString DoubleStrPoint(double value, int decimals, CString separator)
{
    CString decimalSeparator;
    wchar_t groupSeparator = L',';
    if (separator == L",")
    {
        decimalSeparator = L",";
        groupSeparator = L'.';
    }
    else if (!separator.IsEmpty())
    {
        // Any separator other than a comma is written as a point.
        decimalSeparator = L".";
    }
    else
    {
        decimalSeparator = UserDecimalSeparator();
        groupSeparator = decimalSeparator == L"," ? L'.' : L',';
    }
    CString text = DoubleStr(value, decimals, decimalSeparator);
    const int p = text.Find(decimalSeparator);
    if (p <= 3)
        return text;
    // Working from right to left keeps the positions still to come valid after an insertion.
    // "12345.68" has p = 5 and gets its mark at 2. The check for a minus prevents "-,123.00".
    for (int q = p - 3; q >= 1; q -= 3)
    {
        if (q == 1 && text[0] == L'-')
            continue;
        text.Insert(q, groupSeparator);
    }
    return text;
}

CString DoubleToTimeStr(double hours, BOOL withSeconds)
{
    // Hours beyond the int range stop at its end and show no minutes; no number shows
    // as no time.
    const bool inRange = hours > static_cast<double>(INT_MIN) - 1 && hours < static_cast<double>(INT_MAX) + 1;
    const int h = inRange ? static_cast<int>(hours) : std::isnan(hours) ? 0 : hours > 0 ? INT_MAX : INT_MIN;
    // Each part is cut off and its remainder passed on: 2.517 leaves 31.02 minutes, and 0.02 of a
    // minute leaves 1 second, so 02:31:01.
    const double minutes = inRange ? (hours - h) * 60 : 0;
    const int m = static_cast<int>(minutes);
    const int s = static_cast<int>((minutes - m) * 60);
    CString text = IntStr(h, 2) + L":" + IntStr(m, 2);
    if (withSeconds)
        text += L":" + IntStr(s, 2);
    return text;
}

double RoundDouble(double value)
{
    // Rounds by writing two decimals and reading them back. StrToDouble takes a single comma or
    // point as decimal mark, so either user separator works.
    return StrToDouble(DoubleStr(value, 2, CString()));
}

double RoundDoubleNk(double value, int decimals)
{
    const double factor = std::pow(10.0, decimals);
    // Half a unit is added away from zero because the later cast cuts towards zero: 12.345 with
    // two decimals becomes 1234.5, then 1235, then 12.35.
    const double shifted = value < 0 ? value * factor - 0.5 : value * factor + 0.5;
    // Beyond the 64-bit range the value has no fractional digits left to round.
    if (!(std::fabs(shifted) < 9.2e18))
        return value;
    return static_cast<double>(static_cast<std::int64_t>(shifted)) / factor;
}
