/*
 * Measures text with and without an installed measurer. The measurer is shared by all callers of
 * GetTextWidth, so the test that installs one takes it out again.
 */
#include "foundation/text/drawing/TextMeasuring.h"

#include <gtest/gtest.h>

namespace
{
class CharacterCounter : public ITextMeasurer
{
public:
    CSize MeasureText(const CString& text, const CString& faceName, int pointSize) const override
    {
        lastFace = faceName;
        return CSize{text.GetLength() * pointSize, pointSize};
    }
    // Mutable because MeasureText is const, yet the test must see which face name arrived.
    mutable CString lastFace;
};
} // namespace

TEST(TextMeasuring, WithoutAScreenTheAnswerIsFixed)
{
    EXPECT_EQ(GetTextWidth(L"Schaltfläche", L"Segoe UI", 8), (CSize{80, 12}));
    EXPECT_EQ(GetTextWidth(L"", L"Segoe UI", 8), (CSize{80, 12}));
}

TEST(TextMeasuring, AnInstalledMeasurerAnswersWithFaceNamesCut)
{
    auto counter = std::make_shared<CharacterCounter>();
    SetTextMeasurer(counter);
    // Three characters at 8 points give 3 * 8 = 24 by 8; the empty text now measures 0, not the
    // fixed 80.
    EXPECT_EQ(GetTextWidth(L"abc", L"Segoe UI", 8), (CSize{24, 8}));
    EXPECT_EQ(GetTextWidth(L"", L"Segoe UI", 8).cx, 0);
    // Of 40 characters, 31 reach the measurer.
    GetTextWidth(L"x", CString(L'F', 40), 8);
    EXPECT_EQ(counter->lastFace.GetLength(), 31);
    SetTextMeasurer(nullptr);
    EXPECT_EQ(GetTextWidth(L"abc", L"Segoe UI", 8), (CSize{80, 12}));
}
