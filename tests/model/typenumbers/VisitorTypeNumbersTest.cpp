// The type numbers are handed out from one counter for the whole run, so this test
// has a program of its own: no other visitor class may ask for a number first.

#include "model/VisitorTypes.h"

#include <gtest/gtest.h>

namespace
{
class CFirstAsked : public CSpider
{
    DECLARE_VISITOR_TYPE()
};

class CSecondAsked : public CToTop
{
    DECLARE_VISITOR_TYPE()
};
} // namespace

TEST(VisitorTypeNumbers, TheFirstIs1002TheSecond1003AndANumberStays)
{
    EXPECT_EQ(CFirstAsked::ClassTypeNumber(), 1002);
    CSecondAsked second;
    EXPECT_EQ(second.GetTypeNumber(), 1003);
    EXPECT_EQ(CFirstAsked::ClassTypeNumber(), 1002);
    CFirstAsked first;
    EXPECT_EQ(first.GetTypeNumber(), 1002);
    EXPECT_EQ(CSecondAsked::ClassTypeNumber(), 1003);
}
