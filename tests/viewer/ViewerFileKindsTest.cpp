/*
 * Tests the rules that sort files by their names: image or not, shown in the quick view or not,
 * opened as a browser page or not, and the cutting of an anchor. The paths are made up, so the
 * extension alone decides.
 */
#include "viewer/ViewerFileKinds.h"

#include <gtest/gtest.h>

namespace
{
// The blanks matter: the extension is searched for as plain text in this list.
const CString programList = L".tif .jpg .gif .pdf .htm .html .png";

struct KindCase
{
    const wchar_t* path;
    bool image;
    bool quickView;
};

class ViewerFileKinds : public ::testing::TestWithParam<KindCase>
{
};

TEST_P(ViewerFileKinds, ImageAndQuickViewFollowTheExtension)
{
    const KindCase& c = GetParam();
    EXPECT_EQ(IsViewerImageFile(c.path), c.image);
    EXPECT_EQ(IsQuickViewFile(c.path, programList), c.quickView);
}

// The two answers are independent: a JPEG is an image but its extension is not in the list, and a
// PDF is the reverse. Case does not count, so ".Tif" is found as ".tif".
INSTANTIATE_TEST_SUITE_P(Paths, ViewerFileKinds,
                         ::testing::Values(KindCase{L"/a/Bild.png", true, true},
                                           KindCase{L"/a/Bild.JPEG", true, false},
                                           KindCase{L"/a/Bild.Tif", true, true},
                                           KindCase{L"/a/Bild.bmp", true, false},
                                           // ".tif" is followed by a blank in the list.
                                           KindCase{L"/a/Scan.TIFF", false, false},
                                           KindCase{L"/a/Seite.htm", false, true},
                                           KindCase{L"/a/Seite.html", false, true},
                                           KindCase{L"/a/Brief.pdf", false, true},
                                           KindCase{L"/a/Brief.docx", false, false},
                                           // The empty extension is found at the list's start.
                                           KindCase{L"/a/LIESMICH", false, true}));

// ".htm" is found inside ".html", but not the other way round. An empty extension is found in any
// list, even an empty one.
TEST(ViewerFileKindsRules, TheQuickViewListIsSearchedForAnySubstring)
{
    EXPECT_TRUE(IsQuickViewFile(L"/a/b.htm", L".html"));
    EXPECT_FALSE(IsQuickViewFile(L"/a/b.html", L".htm"));
    EXPECT_TRUE(IsQuickViewFile(L"/a/b", L""));
}

TEST(ViewerFileKindsRules, AnAnchorIsCutAtTheFirstHash)
{
    EXPECT_EQ(WithoutAnchor(L"/a/b.html#x"), CString(L"/a/b.html"));
    EXPECT_EQ(WithoutAnchor(L"/a/b.html#x#y"), CString(L"/a/b.html"));
    EXPECT_EQ(WithoutAnchor(L"/a/b.html"), CString(L"/a/b.html"));
}

// A file without an extension is no browser page, unlike in the quick view rule, where it matches.
TEST(ViewerFileKindsRules, HtmlAndPhpPagesAreOpenedWhereTheyLie)
{
    EXPECT_TRUE(IsBrowserPageFile(L"/a/b.htm"));
    EXPECT_TRUE(IsBrowserPageFile(L"/a/b.HTML"));
    EXPECT_TRUE(IsBrowserPageFile(L"/a/b.php"));
    EXPECT_FALSE(IsBrowserPageFile(L"/a/b.pdf"));
    EXPECT_FALSE(IsBrowserPageFile(L"/a/b"));
}
} // namespace
