/*
 * Makes identifiers from display texts by turning separators and control characters into "_" and
 * folding accented letters to ASCII. BezeichnerStr chains these steps, and BezeichnerStrLen builds
 * its fixed-width key on that result. Different texts can give the same identifier: "a b" and
 * "a.b" both become "a_b". PtrKeyStr stands apart and writes an address as text.
 */
#include "foundation/text/html/IdentifierTexts.h"

#include "foundation/text/casing/CaseConversion.h"

#include <cstdint>

namespace
{
constexpr const wchar_t kSeparatorCharacters[] = L" .,()&%:\\\t-+*/?\"'{[]}!$";
// The added 1 is the terminating zero, which ends the loop in BezeichnerStr.
static_assert(std::size(kSeparatorCharacters) == 23 + 1);

constexpr UmlautReplacement kUmlauts[] = {
    {L'ä', L"ae"}, {L'ö', L"oe"}, {L'ü', L"ue"}, {L'ß', L"ss"}, {L'Ä', L"Ae"}, {L'Ö', L"Oe"},
    {L'Ü', L"Ue"}, {L'â', L"a"},  {L'ê', L"e"},  {L'î', L"i"},  {L'ô', L"o"},  {L'û', L"u"},
    {L'é', L"e"},  {L'è', L"e"},  {L'à', L"a"},  {L'ù', L"u"},  {L'ç', L"c"},  {L'Â', L"A"},
    {L'Ê', L"E"},  {L'Î', L"I"},  {L'Ô', L"O"},  {L'Û', L"U"},  {L'É', L"E"},  {L'È', L"E"},
    {L'À', L"A"},  {L'Ù', L"U"},  {L'Ç', L"C"},
};
static_assert(std::size(kUmlauts) == 27);
} // namespace

const wchar_t* IdentifierSeparatorCharacters()
{
    return kSeparatorCharacters;
}

std::span<const UmlautReplacement> UmlautTable()
{
    return kUmlauts;
}

bool IsControlCharacter(wchar_t ch)
{
    return ch < 0x20 || ch == 0x7F;
}

CString ReplaceControlCharacters(CString text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if (IsControlCharacter(text[i]))
            text.SetAt(i, L'_');
    return text;
}

CString BezeichnerStr(CString text)
{
    for (const wchar_t* separator = kSeparatorCharacters; *separator != 0; ++separator)
        text.Replace(*separator, L'_');
    // A NUL would cut the file name where the system reads it; escapes and bells have
    // no place in a name either.
    return ReplaceUmlauts(ReplaceControlCharacters(text));
}

CString BezeichnerStrLen(CString text, int length)
{
    // Cutting and filling come after the folding because folding can lengthen the text: "Größe"
    // becomes "GROESSE", which length 4 cuts to "GROE" and length 8 fills with one blank.
    CString key = BezeichnerStr(text);
    ToUpper(key);
    if (key.GetLength() > length)
        return key.Left(length);
    while (key.GetLength() < length)
        key += L' ';
    return key;
}

CString ReplaceUmlauts(CString text)
{
    if (text.IsEmpty())
        return text;
    CString folded;
    // No replacement in the table is longer than two characters, so twice the input length covers
    // the worst case; a longer one would call for a larger factor.
    folded.Preallocate(text.GetLength() * 2);
    for (int i = 0; i < text.GetLength(); ++i)
    {
        wchar_t ch = text[i];
        const UmlautReplacement* match = nullptr;
        for (const UmlautReplacement& umlaut : kUmlauts)
            if (umlaut.character == ch)
            {
                match = &umlaut;
                break;
            }
        if (match != nullptr)
            folded += match->replacement;
        else
            folded += ch;
    }
    return folded;
}

CString PtrKeyStr(const void* object)
{
    CString key;
    // The casts turn the pointer into the integer type that the format expects. Twelve is a
    // minimum width, so a longer address is written in full.
    key.Format(L"%012llX", static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(object)));
    return key;
}
