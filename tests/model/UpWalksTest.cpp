/*
 * Checks walks that climb from a record through its parents to the root. The test record logs the
 * type of each visitor that arrives from below, so an empty log proves that the walk stopped
 * earlier or started higher. AcceptToTop begins at the record itself, SendToAncestors at its
 * parent, and SetModified uses the latter to announce a change.
 */
#include "../foundation/system/CStringPrinter.h"
#include "WalkRecords.h"

#include "model/TreeWalkVisitors.h"
#include "model/UpWalkVisitors.h"

#include <gtest/gtest.h>

namespace
{
// root -> parent -> child
struct Chain
{
    // The root owns both records below it, so the two pointers are borrowed and end with this
    // struct.
    Chain()
    {
        parent = root.AddFolder(L"parent");
        child = parent->AddFolder(L"child");
    }

    CWalkRecord root{L"root"};
    CWalkRecord* parent;
    CWalkRecord* child;
};

struct PropertyCase
{
    const char* name;
    const wchar_t* childValue;
    const wchar_t* parentValue;
    const wchar_t* rootValue;
    // Value the visitor holds before the walk. It shows whether an empty result was written or
    // merely left alone: "vorgabe" must become empty in the leerwert case.
    const wchar_t* preset;
    const wchar_t* expected;
    // Whether the walk is expected to get as far as the root, read from the root's log of visitor
    // types.
    bool rootAsked;
};

const PropertyCase PropertyCases[] = {
    {"the record's own value", L"eigen", L"oben", L"wurzel", L"", L"eigen", false},
    {"an empty field passes to the parent", L"", L"oben", L"wurzel", L"", L"oben", false},
    {"the root answers last", L"", L"", L"wurzel", L"", L"wurzel", true},
    {"leerwert gives an empty value and stops", L"leerwert", L"oben", L"wurzel", L"vorgabe", L"", false},
    {"without an answer the preset stays", L"", L"", L"", L"%<%xxxunbekankt%>%", L"%<%xxxunbekankt%>%", true},
};
} // namespace

TEST(ToTopPropertyValue, TakesTheFirstNonEmptyFieldOnTheWayUp)
{
    for (const PropertyCase& c : PropertyCases)
    {
        // A new chain per case keeps fields and logs from carrying over.
        Chain chain;
        chain.child->fields[L"Feld"] = c.childValue;
        chain.parent->fields[L"Feld"] = c.parentValue;
        chain.root.fields[L"Feld"] = c.rootValue;
        CToTopPropertyValue visitor;
        visitor.SetPropertyName(L"Feld");
        visitor.SetValue(c.preset);
        EXPECT_EQ(chain.child->AcceptToTop(&visitor), 1) << c.name;
        EXPECT_EQ(visitor.GetValue(), CString(c.expected)) << c.name;
        EXPECT_EQ(!chain.root.upTypes.empty(), c.rootAsked) << c.name;
    }
}

// The predicate is false at the parent. The parent has been visited by then, but the walk ends
// with 0 and the root logs nothing.
TEST(OToTop, FalseEndsTheWalkWithZero)
{
    Chain chain;
    std::vector<CString> visited;
    COToTop visitor(
        [&](CTreeEntry* e)
        {
            visited.push_back(e->GetDisplayName());
            return e != chain.parent;
        });
    EXPECT_EQ(chain.child->AcceptToTop(&visitor), 0);
    EXPECT_EQ(visited, (std::vector<CString>{L"child", L"parent"}));
    EXPECT_TRUE(chain.root.upTypes.empty());
}

TEST(SendToAncestors, StartsAtTheParent)
{
    Chain chain;
    CTree_modified notice;
    EXPECT_EQ(chain.child->SendToAncestors(&notice), 1);
    EXPECT_TRUE(chain.child->upTypes.empty());
    EXPECT_EQ(chain.parent->upTypes, std::vector<int>{CTree_modified::ClassTypeNumber()});
    EXPECT_EQ(chain.root.upTypes, std::vector<int>{CTree_modified::ClassTypeNumber()});
}

// The root has no parent to notify, which counts as success with 1 and no visit. A missing visitor
// gives 0.
TEST(SendToAncestors, ANullVisitorGivesZeroAndARootOne)
{
    Chain chain;
    CTree_modified notice;
    EXPECT_EQ(chain.child->SendToAncestors(nullptr), 0);
    EXPECT_EQ(chain.root.SendToAncestors(&notice), 1);
    EXPECT_TRUE(chain.root.upTypes.empty());
}

TEST(SetModified, SendsTheModificationNoticeToTheAncestors)
{
    CWalkDocument document;
    CWalkRecord* root = document.MakeRoot();
    CWalkRecord* parent = root->AddFolder(L"parent");
    CWalkRecord* child = parent->AddFolder(L"child");
    EXPECT_EQ(child->SetModified(), 1);
    EXPECT_TRUE(child->upTypes.empty());
    EXPECT_EQ(parent->upTypes, std::vector<int>{CTree_modified::ClassTypeNumber()});
    EXPECT_EQ(root->upTypes, std::vector<int>{CTree_modified::ClassTypeNumber()});

    // Without a document the call still answers 1, but no notice goes up to the parent.
    CWalkRecord unbound;
    CWalkRecord* below = unbound.AddFolder(L"below");
    EXPECT_EQ(below->SetModified(), 1);
    EXPECT_TRUE(unbound.upTypes.empty());
}
