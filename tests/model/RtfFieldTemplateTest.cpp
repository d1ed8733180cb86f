/*
 * Checks how placeholders in double angle brackets are filled in RTF text. A name is first cleaned
 * of the codes an editor left in it, then a callback supplies the value, and the value is written
 * as RTF in place of the placeholder. The tests take these steps one by one and then together,
 * including the order of filling, values that bring placeholders of their own, and the limit that
 * ends circular ones.
 */
#include "../foundation/system/CStringPrinter.h"

#include "model/RtfFieldTemplate.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{
// Fields as a record and its ancestors would answer them.
CString Filled(const wchar_t* text, int markUnknown, const std::map<std::wstring, std::wstring>& fields)
{
    CString result = text;
    FillRtfFieldTemplate(result, markUnknown, [&fields](const CString& name, const CString& preset) {
        const auto found = fields.find(name.str());
        // For an unknown name the filler's own preset goes back. It decides what the text shows:
        // the placeholder again with markUnknown 1, nothing with 0.
        return found != fields.end() ? CString(found->second) : preset;
    });
    return result;
}
} // namespace

TEST(RtfFieldName, ReadsWhatAnEditorPutIntoThePlaceholder)
{
    struct NameCase
    {
        const wchar_t* raw;
        const wchar_t* expected;
    };
    // Underscores turn into blanks and hex escapes into letters, fc into ü and df into ß. A run of
    // blanks shrinks to one, even across a control word, but a single blank at either end is kept.
    const NameCase cases[] = {
        {L"Name", L"Name"},
        {L"Kunden_Nummer", L"Kunden Nummer"},
        {L"M\\'fcller Stra\\'dfe", L"Müller Straße"},
        {L"\\'c4\\'d6\\'dc\\'e4\\'f6", L"ÄÖÜäö"},
        // A control word goes, the blank that ended it stays.
        {L"Kunden\\b nummer", L"Kunden nummer"},
        {L"Name\\b0", L"Name"},
        {L"A  \\i   B", L"A B"},
        {L" Name ", L" Name "},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(RtfFieldName(c.raw), CString(c.expected)) << CStringA(CString(c.raw)).GetString();
}

TEST(RtfFieldValue, WritesLineBreaksAndUmlautsAsRtf)
{
    // A carriage return with line feed counts as one break, so it gives one paragraph mark, just
    // like the line feed alone.
    EXPECT_EQ(RtfFieldValue(L"Zeile 1\r\nZeile 2\nZeile 3"), CString(L"Zeile 1\\par Zeile 2\\par Zeile 3"));
    EXPECT_EQ(RtfFieldValue(L"äüöÄÜÖß"), CString(L"\\'e4\\'fc\\'f6\\'c4\\'dc\\'d6\\'df"));
    // Braces and backslashes pass through unescaped, so a value can carry RTF of its own.
    EXPECT_EQ(RtfFieldValue(L"{\\b}"), CString(L"{\\b}"));
}

TEST(RtfFieldTemplate, FillsPlaceholdersFromTheFields)
{
    const std::map<std::wstring, std::wstring> fields = {
        {L"Name", L"Müller"}, {L"Adresse", L"Weg 1\r\nOrt"}, {L"Leer", L""}, {L"Kunden nummer", L"42"},
        {L"Lang", L"L"},
    };
    struct FillCase
    {
        const wchar_t* text;
        int markUnknown;
        const wchar_t* expected;
    };
    // An "@" right after a placeholder is a blank that depends on the value: it vanishes after the
    // empty Leer and becomes a blank after Müller. A minus before the name asks for the same
    // field, and the percent forms stand for literal double brackets.
    const FillCase cases[] = {
        {L"ohne Felder %<% und %>%", 1, L"ohne Felder << und >>"},
        {L"<<Name>>, <<Name>>", 0, L"M\\'fcller, M\\'fcller"},
        {L"{\\rtf <<Adresse>>}", 0, L"{\\rtf Weg 1\\par Ort}"},
        {L"<<Leer>>@Rest", 0, L"Rest"},
        {L"<<Name>>@Rest", 0, L"M\\'fcller Rest"},
        {L"<<-Lang>>@ und <<-Lang>>", 0, L"L  und L"},
        {L"<<Kunden\\b nummer>>", 0, L"42"},
        {L"<<Kunden_nummer>>", 0, L"42"},
        {L"a <<Unbekannt>> b", 1, L"a <<Unbekannt>> b"},
        {L"a <<-Unbekannt>> <<Name>>", 1, L"a <<-Unbekannt>> M\\'fcller"},
        {L"a <<Unbekannt>> b", 0, L"a  b"},
        // An opening without its end stops the filling; what came before is filled.
        {L"<<Name>> und <<Name", 0, L"M\\'fcller und <<Name"},
    };
    for (const FillCase& c : cases)
        EXPECT_EQ(Filled(c.text, c.markUnknown, fields), CString(c.expected)) << CStringA(CString(c.text)).GetString();
}

TEST(RtfFieldTemplate, FillsLongPlaceholdersBeforeShortOnes)
{
    std::vector<std::wstring> asked;
    CString text = L"<<A>> <<-B>>";
    FillRtfFieldTemplate(text, 0, [&asked](const CString& name, const CString&) {
        asked.push_back(name.str());
        return name;
    });
    // B is asked for first although it comes later in the text, so placeholders with a minus are
    // filled before those without.
    EXPECT_EQ(asked, (std::vector<std::wstring>{L"B", L"A"}));
    EXPECT_EQ(text, CString(L"A B"));
}

TEST(RtfFieldTemplate, FillsPlaceholdersThatAValueBrings)
{
    // The inserted value is searched again: Brief brings the placeholder for Name, which the same
    // call then fills with Maier.
    EXPECT_EQ(Filled(L"<<Brief>>", 0, {{L"Brief", L"Herr <<Name>>"}, {L"Name", L"Maier"}}), CString(L"Herr Maier"));
}

TEST(RtfFieldTemplate, EndsWhenAValueYieldsItsOwnPlaceholder)
{
    // Sixteen fills each leave the placeholder and one "x"; the seventeenth removes it.
    EXPECT_EQ(Filled(L"<<A>>", 0, {{L"A", L"<<A>>x"}}), CString(L'x', 16));
    // Two placeholders that yield each other: each fill of A leaves a blank for its "@".
    EXPECT_EQ(Filled(L"<<A>>@", 0, {{L"A", L"<<B>>"}, {L"B", L"<<A>>@"}}), CString(L' ', 16));
}
