#include "../foundation/system/CStringPrinter.h"

#include "model/XmlText.h"

#include <gtest/gtest.h>

TEST(XmlText, KeepsEveryCharacterAsUtf8)
{
    const CString text = L"Müller € Ω 𝄞";
    EXPECT_EQ(ToXmlText(text), "M\xC3\xBCller \xE2\x82\xAC \xCE\xA9 \xF0\x9D\x84\x9E");
    EXPECT_EQ(FromXmlText(ToXmlText(text).c_str()), text);
}

TEST(XmlText, ReadsBytesThatAreNoUtf8AsWindows1252)
{
    EXPECT_EQ(FromXmlText("M\xFCller \x80"), CString(L"Müller €"));
    // A Windows-1252 text that happens to be valid UTF-8 reads as UTF-8.
    EXPECT_EQ(FromXmlText("\xC3\xBC"), CString(L"ü"));
    EXPECT_EQ(FromXmlText(nullptr), CString());
}
