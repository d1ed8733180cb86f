/*
 * Upper-cases a word in place and expects ß and the length unchanged.
 */
#include "foundation/text/CaseConversion.h"

#include <gtest/gtest.h>

TEST(CaseConversion, SharpSStaysAndLengthKept)
{
    CString text = L"grüßgott";
    ToUpper(text);
    EXPECT_EQ(text, CString(L"GRÜßGOTT"));
    EXPECT_EQ(text.GetLength(), 8);
}
