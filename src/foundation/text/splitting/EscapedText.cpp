#include "foundation/text/splitting/EscapedText.h"

namespace
{
// "#" and "&" come first, so the entities made by the later rows keep their own
// "#" and "&". The second "ç" row never matches; it stays so that the table is the
// one the stored files were written with.
constexpr EscapePair kEscapePairs[] = {
    {L'#', L"#35;"},   {L'&', L"&#38;"},  {L'ä', L"&#228;"}, {L'Ä', L"&#196;"},  {L'ö', L"&#246;"},
    {L'Ö', L"&#214;"}, {L'ü', L"&#252;"}, {L'Ü', L"&#220;"}, {L'°', L"&#176;"},  {L'²', L"&#178;"},
    {L'³', L"&#179;"}, {L'´', L"&#180;"}, {L'ß', L"&#223;"}, {L'<', L"&#60;"},   {L'>', L"&#62;"},
    {L'é', L"&#233;"}, {L'è', L"&#232;"}, {L'ê', L"&#234;"}, {L'ë', L"&#235;"},  {L'ç', L"&#231;"},
    {L'à', L"&#224;"}, {L'â', L"&#226;"}, {L'ô', L"&#244;"}, {L'î', L"&#238;"},  {L'ï', L"&#239;"},
    {L'ù', L"&#249;"}, {L'û', L"&#251;"}, {L'á', L"&#225;"}, {L'Á', L"&#193;"},  {L'í', L"&#237;"},
    {L'Í', L"&#205;"}, {L'ó', L"&#243;"}, {L'Ó', L"&#211;"}, {L'ú', L"&#250;"},  {L'Ú', L"&#218;"},
    {L'ñ', L"&#241;"}, {L'Ñ', L"&#209;"}, {L'¡', L"&#161;"}, {L'¿', L"&#191;"},  {L'æ', L"&#230;"},
    {L'Æ', L"&#198;"}, {L'ø', L"&#248;"}, {L'Ø', L"&#216;"}, {L'ç', L"&#231;"},  {L'Ç', L"&#199;"},
    {L'ý', L"&#253;"}, {L'Ý', L"&#221;"}, {L'£', L"&#163;"}, {L'µ', L"&micro;"}, {L'€', L"&euro;"},
    {L'~', L"&sim;"},  {L'"', L"&#34;"},
};
static_assert(std::size(kEscapePairs) == 52);

constexpr const wchar_t* kBlankMarker = L"#20;";
} // namespace

std::span<const EscapePair> EscapePairTable()
{
    return kEscapePairs;
}

CString EscapeText(CString text)
{
    text.Replace(L"~", L"&sim;");
    for (const EscapePair& pair : kEscapePairs)
        text.Replace(CString(pair.character), pair.replacement);

    text.Replace(L"\\", L"\\\\");

    text.Replace(L"\r\n", L"\n");
    text.Replace(L"\n", L"\\n");
    text.Replace(L"\r", L"\\n");

    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] < L' ')
            text.SetAt(i, L' ');

    // A blank at either end would be lost by readers that trim element texts; the
    // blanks that control characters became count as well.
    if (!text.IsEmpty() && text[0] == L' ')
        text = kBlankMarker + text.Mid(1);
    if (!text.IsEmpty() && text[text.GetLength() - 1] == L' ')
        text = text.Left(text.GetLength() - 1) + kBlankMarker;

    // Runs of blanks are written as markers, so that readers that normalise white
    // space keep them.
    while (text.Find(L"  ") >= 0)
        text.Replace(L"  ", L"#20;#20;");
    return text;
}

CString UnescapeText(CString text)
{
    CString scanned;
    scanned.Preallocate(text.GetLength());
    for (int i = 0; i < text.GetLength(); ++i)
    {
        wchar_t ch = text[i];
        if (ch == L'\\' && i + 1 < text.GetLength())
        {
            wchar_t next = text[i + 1];
            if (next == L'\\')
            {
                scanned += L'\\';
                ++i;
                continue;
            }
            if (next == L'n')
            {
                scanned += L"\r\n";
                ++i;
                continue;
            }
        }
        scanned += ch;
    }

    scanned.Replace(kBlankMarker, L" ");
    std::span<const EscapePair> pairs = EscapePairTable();
    for (auto pair = pairs.rbegin(); pair != pairs.rend(); ++pair)
        scanned.Replace(pair->replacement, CString(pair->character));
    scanned.Replace(L"&sim;", L"~");
    return scanned;
}
