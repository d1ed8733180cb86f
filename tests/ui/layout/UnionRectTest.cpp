/*
 * Checks that UnionRect gives the smallest rectangle around two others and leaves out a source
 * that has no area. A table drives the ordinary and the empty cases, and a second test writes the
 * result over one of its own sources.
 */
#include "platform/Geometry.h"

#include <gtest/gtest.h>

namespace
{
struct UnionCase
{
    const char* name;
    RECT first;
    RECT second;
    RECT expected;
    BOOL answer;
};

const UnionCase UnionCases[] = {
    {"overlapping", {0, 0, 10, 10}, {5, 5, 20, 15}, {0, 0, 20, 15}, TRUE},
    {"apart", {0, 0, 10, 10}, {30, 40, 50, 60}, {0, 0, 50, 60}, TRUE},
    {"empty first adds nothing", {100, 100, 100, 100}, {5, 5, 20, 15}, {5, 5, 20, 15}, TRUE},
    {"empty second adds nothing", {5, 5, 20, 15}, {0, 0, 0, 40}, {5, 5, 20, 15}, TRUE},
    {"inverted counts as empty", {20, 20, 10, 30}, {1, 2, 3, 4}, {1, 2, 3, 4}, TRUE},
    {"both empty give the empty rectangle at the origin", {8, 8, 8, 8}, {8, 8, 8, 30}, {0, 0, 0, 0}, FALSE},
};

TEST(UnionRectTest, UnitesOnlyRectanglesWithArea)
{
    for (const UnionCase& c : UnionCases)
    {
        SCOPED_TRACE(c.name);
        // Starts at -1 so that the case with two empty sources shows the zeros were really
        // written.
        RECT result{-1, -1, -1, -1};
        EXPECT_EQ(UnionRect(&result, &c.first, &c.second), c.answer);
        EXPECT_EQ(result, c.expected);
    }
}

TEST(UnionRectTest, DestinationMayBeASource)
{
    // Starting empty lets covered grow from nothing, here to exactly item.
    RECT covered{8, 8, 8, 8};
    const RECT item{8, 8, 102, 40};
    UnionRect(&covered, &covered, &item);
    EXPECT_EQ(covered, item);
}
} // namespace
