// The scanner's JSON reader: recursive descent over the scanner's text, with the
// scanner's blank and comment skipping in front of every token and its furthest-error
// record for the failures.

#include "foundation/system/scanner/Scanner.h"

#include "foundation/text/json/JsonArray.h"
#include "foundation/text/json/JsonObject.h"
#include "foundation/text/numbers/NumberTexts.h"

namespace
{
constexpr int kSyntaxError = 1;
// Error indexes: a value, object, array, member or string cannot be read; a number has
// no digit where it must begin; no digit follows its point; no value at all.
constexpr int kErrorNoElement = 15;
constexpr int kErrorNoDigit = 19;
constexpr int kErrorNoDecimals = 20;
constexpr int kErrorNoValue = 40;
// Deeper nesting would run the reader's recursion out of stack.
constexpr int kMaxJsonDepth = 512;

// Counts one nesting level for as long as it lives. The destructor takes the level back on every
// way out of ReadJsonValue, so a failed attempt cannot leave the scanner's depth too high for the
// next read.
class DepthCount
{
public:
    explicit DepthCount(int& depth) : m_depth(depth) { ++m_depth; }
    ~DepthCount() { --m_depth; }
    DepthCount(const DepthCount&) = delete;
    DepthCount& operator=(const DepthCount&) = delete;

private:
    int& m_depth;
};
} // namespace

// Wraps one value in a CJson that remembers the position before any blanks. On failure the scanner
// is back at that position and the result is null. Array elements and member values come through
// here too, so nesting runs ReadJson, ReadJsonValue, ReadJsonArray and back to ReadJson.
std::unique_ptr<CJson> CScanner::ReadJson()
{
    const int start = GetPos();
    auto holder = std::make_unique<CJson>(start);
    MoveToNextWord();
    holder->m_pValue = ReadJsonValue();
    if (!holder->m_pValue)
    {
        SetError(kSyntaxError, kErrorNoValue);
        ResetPos(start);
        return nullptr;
    }
    return holder;
}

// Tries each kind of value in turn from the same position. Every miss records an error even when a
// later kind fits, so a recorded error does not mean that the read failed; only a null result
// does.
std::unique_ptr<CJson_Class> CScanner::ReadJsonValue()
{
    const int start = GetPos();
    MoveToNextWord();
    // The outermost value sees depth 0 and the 512th level sees 511, which still passes. A value
    // inside 512 open arrays sees 512 and is refused, so the innermost of them can only be empty.
    if (m_JsonDepth >= kMaxJsonDepth)
    {
        SetError(kSyntaxError, kErrorNoElement);
        ResetPos(start);
        return nullptr;
    }
    const DepthCount depth(m_JsonDepth);
    const int first = GetPos();
    // SetError is given no position, so it runs before ResetPos moves the scanner. The reset goes
    // to the first character after the blanks, where the next kind is tried.
    auto failed = [&]
    {
        SetError(kSyntaxError, kErrorNoElement);
        ResetPos(first);
    };

    if (auto object = ReadJsonObject())
        return object;
    failed();
    if (auto array = ReadJsonArray())
        return array;
    failed();
    if (auto string = ReadStringExpression())
        return std::make_unique<CJsonString>(start, std::move(string));
    failed();
    if (auto number = ReadNumber())
        return std::make_unique<CJsonNumber>(start, std::move(number));
    failed();
    if (LookWord(L"TRUE"))
        return std::make_unique<CJsonTrue>(start);
    failed();
    if (LookWord(L"FALSE"))
        return std::make_unique<CJsonFalse>(start);
    failed();
    if (LookWord(L"NULL"))
        return std::make_unique<CJsonNull>(start);
    failed();
    ResetPos(start);
    return nullptr;
}

std::unique_ptr<CJsonObject> CScanner::ReadJsonObject()
{
    const int start = GetPos();
    auto object = std::make_unique<CJsonObject>(start);
    MoveToNextWord();
    if (LookWord(L"{"))
    {
        // The loop also ends when no member can be read, which leaves the scanner before the
        // offending token. So "{}" is an empty object, and in {"a":1,} the closing brace is still
        // found after the comma.
        while (auto member = ReadJsonMember())
        {
            object->Add(std::move(member));
            if (!LookWord(L","))
                break;
        }
        if (LookWord(L"}"))
            return object;
    }
    // Blanks are skipped first so that the error is recorded at the unexpected token and not at
    // the gap before it.
    MoveToNextWord();
    SetError(kSyntaxError, kErrorNoElement);
    ResetPos(start);
    return nullptr;
}

std::unique_ptr<CJsonArray> CScanner::ReadJsonArray()
{
    const int start = GetPos();
    auto array = std::make_unique<CJsonArray>(start);
    MoveToNextWord();
    if (LookWord(L"["))
    {
        // As in objects, a failed read ends the list without failing it: "[]" and "[1,]" both
        // reach the closing bracket. What decides is whether that bracket follows.
        while (auto element = ReadJson())
        {
            array->Add(std::move(element));
            if (!LookWord(L","))
                break;
        }
        if (LookWord(L"]"))
            return array;
    }
    MoveToNextWord();
    SetError(kSyntaxError, kErrorNoElement);
    ResetPos(start);
    return nullptr;
}

// Reads a quoted name, a colon and a value. If one of them is missing, the parts already read are
// freed and the scanner returns to the start, so ReadJsonObject can look for its closing brace
// there.
std::unique_ptr<CJS_member> CScanner::ReadJsonMember()
{
    const int start = GetPos();
    MoveToNextWord();
    auto fail = [&]() -> std::unique_ptr<CJS_member>
    {
        SetError(kSyntaxError, kErrorNoElement);
        ResetPos(start);
        return nullptr;
    };
    auto name = ReadStringExpression();
    if (!name)
        return fail();
    if (!LookWord(L":"))
    {
        MoveToNextWord();
        return fail();
    }
    auto value = ReadJson();
    if (!value)
        return fail();
    return std::make_unique<CJS_member>(start, std::move(name), std::move(value));
}

std::unique_ptr<Cstring_expression> CScanner::ReadStringExpression()
{
    const int start = GetPos();
    MoveToNextWord();
    if (!LookWord(L"\""))
    {
        MoveToNextWord();
        SetError(kSyntaxError, kErrorNoElement);
        ResetPos(start);
        return nullptr;
    }
    // No escapes: the next quote ends the string whatever its length; without one the
    // string takes the rest of the text.
    const int first = GetPos();
    // The search starts behind the opening quote, so an empty string finds its closing quote at
    // once and takes zero characters.
    int end = Find(L'"', first);
    if (end < 0)
        end = GetLength();
    auto string = std::make_unique<Cstring_expression>(start, Mid(first, end - first));
    // Steps over the closing quote, or stays at the end of the text when there is none. For "ab"
    // at position 0, first is 1, end is 3 and reading goes on at 4.
    SetPos(end < GetLength() ? end + 1 : end);
    return string;
}

// Puts a number together from separate tokens: "-2.5" gives the sign -1, the word "2", the point
// and the word "5". The text "2.5" is converted and then multiplied by the sign.
std::unique_ptr<Cnum_double> CScanner::ReadNumber()
{
    const int start = GetPos();
    MoveToNextWord();
    auto fail = [&](int index) -> std::unique_ptr<Cnum_double>
    {
        SetError(kSyntaxError, index);
        ResetPos(start);
        return nullptr;
    };
    double sign = 1.0;
    if (LookWord(L"-"))
        sign = -1.0;
    else
        LookWord(L"+");
    CString number = NextWord();
    // The empty test must come first, because number[0] needs a character to look at.
    if (number.IsEmpty() || !IsDigit(number[0]))
        return fail(kErrorNoDigit);
    if (LookWord(L"."))
    {
        const CString decimals = NextWord();
        // Once a point is read, a digit has to follow: "3." fails as a whole and is not taken as
        // 3.
        if (decimals.IsEmpty() || !IsDigit(decimals[0]))
            return fail(kErrorNoDecimals);
        number += L"." + decimals;
    }
    return std::make_unique<Cnum_double>(start, sign * StrToDouble(number));
}
