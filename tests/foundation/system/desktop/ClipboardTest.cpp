/*
 * Checks that text reaches the clipboard through the one that is currently set, and that the
 * answer tells whether it was placed. A fake clipboard records the texts; with none set, both copy
 * functions answer FALSE.
 */
#include "foundation/system/desktop/Clipboard.h"

#include "../CStringPrinter.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Sets itself as the clipboard on construction and clears it on destruction, so a test only has to
// keep it in scope. It must not outlive the test, or the test without a clipboard would find one.
class CFakeClipboard : public IClipboard
{
public:
    explicit CFakeClipboard(BOOL accepts) : m_accepts(accepts) { SetClipboard(this); }
    ~CFakeClipboard() override { SetClipboard(nullptr); }

    BOOL PlaceText(const CString& text) override
    {
        // A refused text is not recorded, so m_placed holds just what was really placed.
        if (m_accepts)
            m_placed.push_back(text);
        return m_accepts;
    }
    BOOL ReadText(CString& text) override
    {
        text = m_placed.empty() ? CString() : m_placed.back();
        return m_placed.empty() ? FALSE : TRUE;
    }

    std::vector<CString> m_placed;

private:
    BOOL m_accepts;
};
} // namespace

TEST(Clipboard, WithoutAClipboardNothingIsPlaced)
{
    EXPECT_FALSE(CopyTextToClipboard(L"x"));
    EXPECT_FALSE(CopyTextToClipboardAnsi(L"x"));
}

TEST(Clipboard, BothFormsPutTheSameUnicodeText)
{
    CFakeClipboard clipboard(TRUE);
    EXPECT_TRUE(CopyTextToClipboard(L"\u00e4\u00f6\u00fc \u20ac"));
    // Despite its name the Ansi form must not lose characters: umlauts and the euro sign arrive
    // unchanged, as with the other form.
    EXPECT_TRUE(CopyTextToClipboardAnsi(L"\u00e4\u00f6\u00fc \u20ac"));
    // Empty text is placed like any other and does not count as a failure.
    EXPECT_TRUE(CopyTextToClipboard(L""));
    ASSERT_EQ(clipboard.m_placed.size(), 3u);
    EXPECT_EQ(clipboard.m_placed[0], CString(L"\u00e4\u00f6\u00fc \u20ac"));
    EXPECT_EQ(clipboard.m_placed[1], clipboard.m_placed[0]);
    EXPECT_EQ(clipboard.m_placed[2], CString());
}

TEST(Clipboard, TextThatWasNotPlacedAnswersFalse)
{
    CFakeClipboard busy(FALSE);
    EXPECT_FALSE(CopyTextToClipboard(L"x"));
    EXPECT_FALSE(CopyTextToClipboardAnsi(L"x"));
}
