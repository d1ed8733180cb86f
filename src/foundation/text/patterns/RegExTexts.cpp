#include "foundation/text/patterns/RegExTexts.h"

#include "foundation/text/encodings/CodePageConversions.h"
#include "foundation/text/patterns/LargeStackThread.h"
#include "foundation/text/patterns/RegExErrorText.h"

#include <regex>
#include <string>

namespace
{
std::string PreparedText(CString text)
{
    text.Remove(L'\r');
    return ToStdString(text);
}

std::regex CompiledPattern(const CString& pattern)
{
    return std::regex(ToStdString(DecodeRegExPattern(pattern)), std::regex::ECMAScript);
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
        const std::string narrowText = PreparedText(text);
        std::string result;
        RunEngine(narrowText,
                  [&] {
                      result = std::regex_replace(narrowText, CompiledPattern(pattern), ToStdString(format),
                                                  flags);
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
        const std::string narrowText = PreparedText(text);
        RunEngine(narrowText,
                  [&]
                  {
                      const std::regex expression = CompiledPattern(pattern);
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
