/*
 * Maps the engine's error code to a fixed English message, which ReplaceMatches returns in place
 * of its result. Some codes also come from checks made before the engine runs, so a message may
 * stand for a limit of this program.
 */
#include "foundation/text/patterns/RegExErrorText.h"

#include "foundation/text/encodings/CodePageConversions.h"
#include "foundation/text/patterns/MarkerPatterns.h"

CString RegExErrorText(const std::regex_error& error)
{
    namespace rc = std::regex_constants;
    switch (error.code())
    {
    case rc::error_collate:
        return L"regex_error: Invalid collate element";
    case rc::error_ctype:
        return L"regex_error: Invalid character class name";
    case rc::error_escape:
        return L"regex_error: Invalid escape sequence";
    case rc::error_backref:
        return L"regex_error: Invalid back reference";
    case rc::error_brack:
        return L"regex_error: Mismatched brackets";
    case rc::error_paren:
        return L"regex_error: Mismatched parentheses";
    case rc::error_brace:
        return L"regex_error: Mismatched braces";
    case rc::error_badbrace:
        return L"regex_error: Invalid range in braces";
    case rc::error_range:
        return L"regex_error: Invalid character range";
    // Also the answer when no large-stack thread could be started.
    case rc::error_space:
        return L"regex_error: Insufficient memory to handle regex";
    case rc::error_badrepeat:
        return L"regex_error: Repeated character missing operand";
    case rc::error_complexity:
        return L"regex_error: Regex too complex";
    // Also thrown for a text above kMaxRegExTextLength, before any matching.
    case rc::error_stack:
        return L"regex_error: Insufficient memory to evaluate regex";
    default:
        // The flag acts on the pattern only, so percent signs in what() stay as they are.
        return FormatStr1(L"regex_error caught: %1", FromStdString(error.what()), true);
    }
}
