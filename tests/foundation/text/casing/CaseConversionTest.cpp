#include "foundation/text/casing/CaseConversion.h"
#include "foundation/text/casing/CaseConversionCases.h"

#include <gtest/gtest.h>

TEST(CaseConversion, ToUpperCases)
{
    for (const CaseMappingCase& c : ToUpperCases())
    {
        CString text = c.text;
        ToUpper(text);
        EXPECT_EQ(text, CString(c.expected)) << ToUTF8(c.text);
    }
}

TEST(CaseConversion, ToLowerCases)
{
    for (const CaseMappingCase& c : ToLowerCases())
    {
        CString text = c.text;
        ToLower(text);
        EXPECT_EQ(text, CString(c.expected)) << ToUTF8(c.text);
    }
}

TEST(CaseConversion, LowStringLeavesItsArgumentAlone)
{
    for (const CaseMappingCase& c : LowStringCases())
    {
        const CString text = c.text;
        EXPECT_EQ(LowString(text), CString(c.expected)) << ToUTF8(c.text);
        EXPECT_EQ(text, CString(c.text));
    }
}

TEST(CaseConversion, SharpSStaysAndTheLengthIsKept)
{
    CString text = L"grüßgott";
    ToUpper(text);
    EXPECT_EQ(text, CString(L"GRÜßGOTT"));
    EXPECT_EQ(text.GetLength(), 8);
}

TEST(CaseConversion, CopiesKeepTheirCase)
{
    const CString original = L"abc";
    CString copy = original;
    ToUpper(copy);
    EXPECT_EQ(original, CString(L"abc"));
    EXPECT_EQ(copy, CString(L"ABC"));
}

// The mapping must not depend on the process locale, which stays "C" in the program.
TEST(CaseConversion, MapsUmlautsWhateverTheProcessLocale)
{
    CString text = L"äöü";
    ToUpper(text);
    EXPECT_EQ(text, CString(L"ÄÖÜ"));
}
