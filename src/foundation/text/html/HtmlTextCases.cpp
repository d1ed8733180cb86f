/*
 * Input and expected text for tag removal and identifier making, handed out as spans over static
 * tables.
 */
#include "foundation/text/html/HtmlTextCases.h"

namespace
{
// An unclosed tag swallows the rest of the text.
constexpr TextConversionCase kHTMLToPlainTxtCases[] = {
    {L"", L""},
    {L"Hello World", L"Hello World"},
    {L"<b>Hello</b> World", L"Hello World"},
    {L"<div><b>Hello</b> World</div>", L"Hello World"},
    {L"<b>Hello World", L"Hello World"},
};

// Covers foldings to two letters, a folding to one letter, and separators, where blank and point
// each become one "_".
constexpr TextConversionCase kBezeichnerStrCases[] = {
    {L"abcäüöÄÜÖ", L"abcaeueoeAeUeOe"},
    {L"â", L"a"},
    {L"a b.c", L"a_b_c"},
};
} // namespace

std::span<const TextConversionCase> HTMLToPlainTxtCases()
{
    return kHTMLToPlainTxtCases;
}

std::span<const TextConversionCase> BezeichnerStrCases()
{
    return kBezeichnerStrCases;
}
