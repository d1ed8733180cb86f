/*
 * Checks the icon list of the project tree: which index a bitmap id has, that each place holds the
 * right picture, and that g_pTreeImageList follows a loaded list. IconAt turns a list entry into
 * an image and ShowsBitmap compares that image pixel by pixel with the PNG resource it should come
 * from. The tests rest on fixed places, so a bitmap that cannot be loaded must still take up its
 * index.
 */
#include "folders/Ordner.h"
#include "shell/ApplicationImageIndexes.h"
#include "app/ui/ApplicationImageList.h"
#include "ui/controls/TreeImageList.h"
#include "ui/image/ImageHelpers.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/image.h>

namespace
{
// The icon at the position as the list draws it: masked pixels are transparent.
wxImage IconAt(const wxImageList& list, int index)
{
    return list.GetBitmap(index).ConvertToImage();
}

bool IsTransparent(const wxImage& icon, int x, int y)
{
    // An icon without a mask counts as opaque throughout, even if it has an alpha channel.
    return icon.HasMask() && icon.IsTransparent(x, y);
}

// Whether the icon shows the bitmap: its white pixels transparent, all others as drawn.
::testing::AssertionResult ShowsBitmap(const wxImage& icon, UINT bitmapId)
{
    CImage bitmap;
    if (!LoadPngResource(bitmap, bitmapId))
        return ::testing::AssertionFailure() << "no bitmap " << bitmapId;
    const wxImage drawn = bitmap.ToWxImage();
    // Compared before the pixels, because the loops run over the size of the drawn bitmap and read
    // the icon at the same points.
    if (icon.GetWidth() != drawn.GetWidth() || icon.GetHeight() != drawn.GetHeight())
        return ::testing::AssertionFailure() << "size differs from bitmap " << bitmapId;
    for (int y = 0; y < drawn.GetHeight(); ++y)
        for (int x = 0; x < drawn.GetWidth(); ++x)
        {
            // Only pure white counts: a pixel of 255,255,254 has to be opaque in the icon.
            const bool white = drawn.GetRed(x, y) == 0xFF && drawn.GetGreen(x, y) == 0xFF && drawn.GetBlue(x, y) == 0xFF;
            // Fails both ways, for a white pixel that is opaque and for a coloured one that is
            // transparent.
            if (white != IsTransparent(icon, x, y))
                return ::testing::AssertionFailure() << "transparency at " << x << "," << y << " of " << bitmapId;
            // The colour under a transparent pixel is not compared, since it is never seen.
            if (!white && (icon.GetRed(x, y) != drawn.GetRed(x, y) || icon.GetGreen(x, y) != drawn.GetGreen(x, y) ||
                           icon.GetBlue(x, y) != drawn.GetBlue(x, y)))
                return ::testing::AssertionFailure() << "colour at " << x << "," << y << " of " << bitmapId;
        }
    return ::testing::AssertionSuccess();
}
} // namespace

TEST(ApplicationImageListWindow, FixedIndexesOfTheRecordIcons)
{
    EXPECT_EQ(ApplicationImageIndex(235), 0);
    EXPECT_EQ(ApplicationImageIndex(1108), 8);
    EXPECT_EQ(ApplicationImageIndex(19142), 13);
    EXPECT_EQ(ApplicationImageIndex(12511), 14);
    EXPECT_EQ(ApplicationImageIndex(12523), 26);
    EXPECT_EQ(ApplicationImageIndex(12576), 30);
    EXPECT_EQ(ApplicationImageIndex(12024), 31);
    EXPECT_EQ(ApplicationImageIndex(12029), 36);
    EXPECT_EQ(ApplicationImageIndex(13506), 46);
    EXPECT_EQ(ApplicationImageIndex(13009), 47);
    EXPECT_EQ(ApplicationImageIndex(13010), 48);
    EXPECT_EQ(ApplicationImageIndex(10428), 52);
    // An id without a place in the list gives -1.
    EXPECT_EQ(ApplicationImageIndex(12012), -1);
}

// The icons are drawn by scripts/draw-tree-icons into resources/treeicons/.
TEST(ApplicationImageListWindow, TheProgramsListHoldsAllFiftyThreeIconsInTheirPlaces)
{
    CApplicationImageList& list = GetApplicationImageList();
    list.Load();
    EXPECT_EQ(g_pTreeImageList, &list);
    ASSERT_EQ(list.GetImageCount(), 53);
    for (int index = 0; index < list.GetImageCount(); ++index)
    {
        const wxImage icon = IconAt(list, index);
        EXPECT_EQ(icon.GetWidth(), 16);
        EXPECT_EQ(icon.GetHeight(), 16);
        // The table's position is the list's index, so this finds an icon that has slipped to a
        // neighbour's place as well as a wrong picture.
        EXPECT_TRUE(ShowsBitmap(icon, ApplicationImageBitmaps[index])) << "index " << index;
    }
    // Loading again starts over.
    list.Load();
    // A Load that appended to the icons already there would give 106.
    EXPECT_EQ(list.GetImageCount(), 53);
}

TEST(ApplicationImageListWindow, AMissingBitmapLeavesABlankAndMovesNoLaterIcon)
{
    // Copies every bitmap of the program's own resources but one, so that exactly one load fails.
    ResourceModule lacking12512;
    for (const UINT bitmapId : ApplicationImageBitmaps)
        if (bitmapId != 12512)
            lacking12512.Add(L"PNG", bitmapId, FindResourceData(L"PNG", bitmapId, &ProgramResourceModule()));
    CApplicationImageList list;
    list.Load(&lacking12512);
    ASSERT_EQ(list.GetImageCount(), 53);
    // 12511 has index 14, so the missing 12512 belongs at 15 and 12513 after it at 16.
    const wxImage blank = IconAt(list, 15);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_TRUE(IsTransparent(blank, x, y)) << x << "," << y;
    EXPECT_TRUE(ShowsBitmap(IconAt(list, 14), 12511));
    EXPECT_TRUE(ShowsBitmap(IconAt(list, 16), 12513));
    EXPECT_TRUE(ShowsBitmap(IconAt(list, 47), 13009));
    EXPECT_TRUE(ShowsBitmap(IconAt(list, 52), 10428));
}

TEST(ApplicationImageListWindow, ALoadedListIsTheTreesUntilItGoes)
{
    {
        // The inner block ends the list's life before the pointer is looked at again.
        CApplicationImageList list;
        list.Load();
        EXPECT_EQ(g_pTreeImageList, &list);
    }
    EXPECT_EQ(g_pTreeImageList, nullptr);
}

TEST(ApplicationImageListWindow, AddBitmapPutsTheIconAtTheCounter)
{
    CApplicationImageList list;
    list.Create(16, 16, true, 0);
    int counter = 0;
    list.AddBitmap(13506, counter);
    // There is no bitmap for this id, yet the counter moves on. The three calls take places 0, 1
    // and 2 and leave it at 3, with 13009 at 2.
    list.AddBitmap(99999, counter);
    list.AddBitmap(13009, counter);
    EXPECT_EQ(counter, 3);
    ASSERT_EQ(list.GetImageCount(), 3);
    EXPECT_TRUE(ShowsBitmap(IconAt(list, 0), 13506));
    EXPECT_TRUE(ShowsBitmap(IconAt(list, 2), 13009));
}

// The folder form's colour list reads "Blau", "Grün", "Gelb", "Rot" for the colours 0 to
// 3; a current folder of each shows its colour in the tree.
TEST(ApplicationImageListWindow, AFoldersColourShowsInItsIcon)
{
    CApplicationImageList list;
    list.Load();
    struct Colour
    {
        const char* name;
        bool (*shows)(int r, int g, int b);
    };
    // The order is the colour number, since the loop uses the same index here and in
    // OrdnerColourBitmaps. The limits leave room for shading: 230,210,60 passes as "Gelb" but not
    // as "Rot", because 230 is not above 210 + 60.
    const Colour colours[] = {
        {"Blau", [](int r, int g, int b) { return b > r + 60 && b > g + 20; }},
        {"Grün", [](int r, int g, int b) { return g > r + 40 && g > b + 40; }},
        {"Gelb", [](int r, int g, int b) { return r > 200 && g > 200 && b < 120; }},
        {"Rot", [](int r, int g, int b) { return r > g + 60 && r > b + 60; }},
    };
    for (int farbe = 0; farbe < 4; ++farbe)
    {
        const wxImage icon = IconAt(list, ApplicationImageIndex(OrdnerColourBitmaps[farbe]));
        // A point inside the folder's body.
        const int r = icon.GetRed(7, 9);
        const int g = icon.GetGreen(7, 9);
        const int b = icon.GetBlue(7, 9);
        EXPECT_TRUE(colours[farbe].shows(r, g, b)) << colours[farbe].name << ": " << r << "," << g << "," << b;
    }
}
