/*
 * Makes a plain name in three steps: trim, write out accented letters, replace the listed
 * characters. " Größe 1.txt" becomes "Groesse_1_txt", the point of an extension included.
 */
#include "foundation/system/files/AsciiName.h"

const wchar_t g_szAsciiNameReplaced[] = L"^°.²³ *!\"' $%&/[]()=*+#.:,;@\\";

namespace
{
const struct
{
    const wchar_t* from;
    const wchar_t* to;
} g_replacements[] = {
    {L"ä", L"ae"}, {L"ö", L"oe"}, {L"ü", L"ue"}, {L"Ä", L"Ae"}, {L"Ö", L"Oe"}, {L"Ü", L"Ue"}, {L"ß", L"ss"},
    {L"â", L"a"},  {L"ê", L"e"},  {L"î", L"i"},  {L"ô", L"o"},  {L"û", L"u"},  {L"é", L"e"},  {L"è", L"e"},
    {L"à", L"a"},  {L"ù", L"u"},  {L"ç", L"c"},  {L"Â", L"A"},  {L"Ê", L"E"},  {L"Î", L"I"},  {L"Ô", L"O"},
    {L"Û", L"U"},  {L"É", L"E"},  {L"È", L"E"},  {L"À", L"A"},  {L"Ù", L"U"},  {L"Ç", L"C"},
};
} // namespace

CString MakeAsciiName(CString text)
{
    // Must come before the replacing, which would turn outer blanks into "_".
    text.Trim();
    for (const auto& replacement : g_replacements)
        text.Replace(replacement.from, replacement.to);
    for (const wchar_t* ch = g_szAsciiNameReplaced; *ch != 0; ++ch)
        text.Replace(*ch, L'_');
    return text;
}
