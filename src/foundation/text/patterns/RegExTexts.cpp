#include "foundation/text/patterns/RegExTexts.h"

#include "foundation/text/encodings/CodePageConversions.h"
#include "foundation/text/patterns/LargeStackThread.h"
#include "foundation/text/patterns/RegExErrorText.h"

#include <regex>
#include <string>
#include <string_view>

namespace
{
std::string PreparedText(CString text)
{
    text.Remove(L'\r');
    return ToStdString(text);
}

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// The position behind the digits at position; a number above the count limit fails
// with the given error.
size_t SkipNumber(const std::string& pattern, size_t position, std::regex_constants::error_type tooLarge)
{
    long value = 0;
    for (; position < pattern.size() && IsDigit(pattern[position]); ++position)
    {
        value = value * 10 + (pattern[position] - '0');
        if (value > kMaxRegExCount)
            throw std::regex_error(tooLarge);
    }
    return position;
}

// The position behind the "}" of a count "{n}", "{n,}" or "{n,m}" at position, or 0
// when the brace opens no count (the engine then judges it).
size_t CountEnd(const std::string& pattern, size_t position)
{
    namespace rc = std::regex_constants;
    size_t end = position + 1;
    if (end >= pattern.size() || !IsDigit(pattern[end]))
        return 0;
    end = SkipNumber(pattern, end, rc::error_complexity);
    if (end < pattern.size() && pattern[end] == ',')
        end = SkipNumber(pattern, end + 1, rc::error_complexity);
    return end < pattern.size() && pattern[end] == '}' ? end + 1 : 0;
}

// The position behind the "]" that closes the character class opening at position.
// Within a class no character quantifies; "]" right after "[" or "[^" closes an empty
// class, as the grammar has it; "[:", "[." and "[=" run to their own closing pair.
size_t ClassEnd(const std::string& pattern, size_t position)
{
    size_t i = position + 1;
    if (i < pattern.size() && pattern[i] == '^')
        ++i;
    while (i < pattern.size())
    {
        const char ch = pattern[i];
        if (ch == ']')
            return i + 1;
        if (ch == '\\')
            i += 2;
        else if (ch == '[' && i + 1 < pattern.size() &&
                 std::string_view(":.=").find(pattern[i + 1]) != std::string_view::npos)
        {
            const size_t close = pattern.find(std::string{pattern[i + 1], ']'}, i + 2);
            if (close == std::string::npos)
                return pattern.size();
            i = close + 2;
        }
        else
            ++i;
    }
    return pattern.size();
}

// Fails, as the engine fails on a bad pattern, where a quantifier stands directly on a
// quantifier or a number exceeds the count limit. All else is left to the engine.
void CheckPattern(const std::string& pattern)
{
    namespace rc = std::regex_constants;
    bool afterQuantifier = false;
    bool lazyMarkAllowed = false;
    for (size_t i = 0; i < pattern.size();)
    {
        const char ch = pattern[i];
        const size_t countEnd = ch == '{' ? CountEnd(pattern, i) : 0;
        if (ch == '*' || ch == '+' || ch == '?' || countEnd != 0)
        {
            if (ch == '?' && lazyMarkAllowed)
                lazyMarkAllowed = false;
            else if (afterQuantifier)
                throw std::regex_error(rc::error_badrepeat);
            else
                afterQuantifier = lazyMarkAllowed = true;
            i = countEnd != 0 ? countEnd : i + 1;
            continue;
        }
        afterQuantifier = lazyMarkAllowed = false;
        if (ch == '\\')
            i = i + 1 < pattern.size() && IsDigit(pattern[i + 1])
                    ? SkipNumber(pattern, i + 1, rc::error_backref)
                    : i + 2;
        else if (ch == '[')
            i = ClassEnd(pattern, i);
        else if (ch == '(' && i + 1 < pattern.size() && pattern[i + 1] == '?')
            i += 3; // "(?:", "(?=", "(?!": the "?" quantifies nothing
        else
            ++i;
    }
}

// The decoded pattern, refused before the engine compiles it when the engine cannot
// bear it.
std::string CheckedPattern(const CString& pattern)
{
    std::string expression = ToStdString(DecodeRegExPattern(pattern));
    CheckPattern(expression);
    return expression;
}

// Compiling and matching both run on the large stack; a text the stack cannot carry
// fails as an exhausted engine stack does, and no thread as no memory.
void RunEngine(const std::string& text, const std::function<void()>& work)
{
    if (text.size() > static_cast<size_t>(kMaxRegExTextLength))
        throw std::regex_error(std::regex_constants::error_stack);
    if (!RunOnLargeStack(work))
        throw std::regex_error(std::regex_constants::error_space);
}

CString ReplaceMatches(CString text, CString pattern, CString format,
                       std::regex_constants::match_flag_type flags)
{
    try
    {
        const std::string expression = CheckedPattern(pattern);
        const std::string narrowText = PreparedText(text);
        std::string result;
        RunEngine(narrowText,
                  [&]
                  {
                      result = std::regex_replace(narrowText, std::regex(expression, std::regex::ECMAScript),
                                                  ToStdString(format), flags);
                  });
        return FromStdString(result);
    }
    catch (const std::regex_error& error)
    {
        return RegExErrorText(error);
    }
}
} // namespace

CString DecodeRegExPattern(CString pattern)
{
    pattern.Replace(L":slash:", L"/");
    pattern.Replace(L":backslash:", L"\\");
    pattern.Replace(L":minus:", L"-");
    pattern.Remove(L'\r');
    return pattern;
}

BOOL RegExFind(CString text, CString pattern, CStringArray& matches)
{
    if (pattern.IsEmpty())
        return FALSE;
    try
    {
        const std::string checkedPattern = CheckedPattern(pattern);
        const std::string narrowText = PreparedText(text);
        RunEngine(narrowText,
                  [&]
                  {
                      const std::regex expression(checkedPattern, std::regex::ECMAScript);
                      // Each search starts as at the start of a text of its own.
                      auto rest = narrowText.cbegin();
                      std::smatch match;
                      do
                      {
                          if (!std::regex_search(rest, narrowText.cend(), match, expression))
                              break;
                          matches.Add(FromStdString(match.str(0)));
                          if (match.length(0) > 0)
                              rest = match[0].second;
                          else if (rest != narrowText.cend())
                              ++rest;
                          else
                              break;
                      } while (rest != narrowText.cend());
                  });
    }
    catch (const std::regex_error&)
    {
        return FALSE;
    }
    return !matches.IsEmpty();
}

CString RegExRebuild(CString text, CString pattern, CString format)
{
    return ReplaceMatches(text, pattern, format, std::regex_constants::format_no_copy);
}

CString RegExReplace(CString text, CString pattern, CString format)
{
    return ReplaceMatches(text, pattern, format, std::regex_constants::format_default);
}
