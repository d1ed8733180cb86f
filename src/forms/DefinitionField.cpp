/*
 * Describes single record fields and converts field values to and from text. The constructor
 * derives the XML name from the display name, and each setter changes the field and returns it, so
 * a class can chain several onto one entry of its field list. FlagFromText and DecimalFieldText
 * are the text side of flags and decimals.
 */
#include "forms/DefinitionField.h"

#include "foundation/text/numbers/NumberTexts.h"
#include "options/Options.h"

#include <initializer_list>

namespace
{
// Both lists hold upper-case words because FlagFromText upper-cases its input before comparing.
// The whole text must match, so a word with a trailing blank is not found here.
constexpr std::initializer_list<const wchar_t*> ClearWords = {L"FALSE", L"FALSCH", L"0",   L"",
                                                              L"N",     L"NO",     L"NEIN"};
constexpr std::initializer_list<const wchar_t*> SetWords = {L"TRUE", L"WAHR", L"1",   L"X",
                                                            L"J",    L"Y",    L"YES", L"JA"};

bool IsOneOf(const CString& text, std::initializer_list<const wchar_t*> words)
{
    for (const wchar_t* word : words)
        if (text == word)
            return true;
    return false;
}
} // namespace

DefinitionField::DefinitionField(const wchar_t* name, DefinitionFieldKind fieldKind)
    : displayName(name), xmlName(FoldXmlName(name)), kind(fieldKind)
{
}

DefinitionField& DefinitionField::WithKeyName()
{
    keyName = true;
    return *this;
}

DefinitionField& DefinitionField::Unlisted()
{
    listed = false;
    return *this;
}

DefinitionField& DefinitionField::NoPlaceholder()
{
    placeholder = false;
    return *this;
}

DefinitionField& DefinitionField::Since(int version)
{
    firstVersion = version;
    return *this;
}

// The name is taken as given, without folding, so it must already be a valid XML name.
DefinitionField& DefinitionField::WithXmlName(const wchar_t* name)
{
    xmlName = name;
    return *this;
}

// "ß" becomes a single "s", so "Größe" gives "Grose". Names that differ only in such letters fold
// to the same XML name; one of them then needs WithXmlName.
CString FoldXmlName(const CString& displayName)
{
    CString name = displayName;
    name.Replace(L'ä', L'a');
    name.Replace(L'ö', L'o');
    name.Replace(L'ü', L'u');
    name.Replace(L'ß', L's');
    name.Replace(L'Ä', L'A');
    name.Replace(L'Ö', L'O');
    name.Replace(L'Ü', L'U');
    name.Replace(L' ', L'_');
    return name;
}

int FlagFromText(const CString& text)
{
    CString word = text;
    word.MakeUpper();
    if (IsOneOf(word, ClearWords))
        return 0;
    if (IsOneOf(word, SetWords))
        return 1;
    // Other texts count by their number: "5" gives 1, "-3" gives 0.
    return StrToInt(word) > 0 ? 1 : 0;
}

CString DecimalFieldText(double value)
{
    return DoubleStr(value, 2, g_Options.GetDezimaltrennzeichen() == L"," ? L"," : L".");
}
