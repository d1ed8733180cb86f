/*
 * Checks how a tree of counters grows, shrinks and prints itself. A level added to a counter goes
 * below that counter's current one if there is one in range, otherwise below the counter itself,
 * and the new level becomes the current of the counter it was asked from. Removal follows the last
 * children down to the deepest one and must leave no current naming it. The text joins the numbers
 * depth first with dots.
 */
#include "../foundation/system/CStringPrinter.h"

#include "model/Strukturzaehler.h"

#include <gtest/gtest.h>

TEST(Strukturzaehler, AFreshRootIsOneAndNumbersPrintAsSet)
{
    CStrukturzaehler root;
    EXPECT_EQ(root.GetText(), CString(L"1"));
    EXPECT_EQ(root.GetDepth(), 1);
    EXPECT_EQ(root.GetLastChild(), nullptr);
    root.SetNumber(-3);
    EXPECT_EQ(root.GetText(), CString(L"-3"));
}

TEST(Strukturzaehler, TheTextListsEveryChildInOrder)
{
    // 1 -> 2 -> (1 -> 1, 1)
    CStrukturzaehler root;
    root.AddLevel();
    CStrukturzaehler* two = root.GetCurrent();
    two->SetNumber(2);
    two->AddLevel();
    two->GetCurrent()->AddLevel();
    // Without a current the next level attaches to two itself, as a second child. The text then
    // runs 1, 2, the first child 1 with its own 1, and the second child 1.
    two->SetCurrent(nullptr);
    two->AddLevel();
    EXPECT_EQ(root.GetText(), CString(L"1.2.1.1.1"));
}

TEST(Strukturzaehler, RepeatedLevelsOnOneCounterBuildAChainDownwards)
{
    CStrukturzaehler root;
    root.AddLevel();
    CStrukturzaehler* a = root.GetCurrent();
    // The root's current is a, so the new level lands below a. Only the root's current moves on;
    // a's own stays null because a was not the one asked.
    root.AddLevel();
    CStrukturzaehler* b = root.GetCurrent();
    EXPECT_EQ(a->GetParent(), &root);
    EXPECT_EQ(b->GetParent(), a);
    EXPECT_EQ(a->GetCurrent(), nullptr);
    EXPECT_EQ(root.GetDepth(), 3);
}

TEST(Strukturzaehler, ACurrentNumberOutsideZeroToFiftyAttachesBelowTheCounterItself)
{
    struct Case
    {
        int currentNumber;
        bool belowCurrent;
    };
    // Both limits belong to the range: 0 and 50 still carry the new level, while -1 and 51 send it
    // to the root.
    for (const Case& c : {Case{51, false}, Case{-1, false}, Case{50, true}, Case{0, true}})
    {
        CStrukturzaehler root;
        root.AddLevel();
        CStrukturzaehler* current = root.GetCurrent();
        current->SetNumber(c.currentNumber);
        root.AddLevel();
        CStrukturzaehler* added = root.GetCurrent();
        EXPECT_EQ(added->GetParent(), c.belowCurrent ? current : &root) << c.currentNumber;
    }
}

TEST(Strukturzaehler, ALevelOnTheRootGoesBelowItsCurrentAfterThatCountersChildren)
{
    CStrukturzaehler root;
    root.AddLevel();
    CStrukturzaehler* a = root.GetCurrent();
    a->AddLevel();
    CStrukturzaehler* b = a->GetCurrent();
    // Adding b through a left the root's current at a, so c joins b there as a's last child.
    root.AddLevel();
    CStrukturzaehler* c = root.GetCurrent();
    EXPECT_EQ(c->GetParent(), a);
    EXPECT_EQ(a->GetLastChild(), c);
    EXPECT_EQ(a->GetCurrent(), b);
}

TEST(Strukturzaehler, RemoveLastTakesTheDeepestLastCounter)
{
    CStrukturzaehler root;
    root.AddLevel();
    CStrukturzaehler* a = root.GetCurrent();
    a->AddLevel();
    root.RemoveLast();
    EXPECT_EQ(root.GetLastChild(), a);
    EXPECT_EQ(a->GetLastChild(), nullptr);
    EXPECT_EQ(a->GetCurrent(), nullptr);
    root.RemoveLast();
    EXPECT_EQ(root.GetLastChild(), nullptr);
    EXPECT_EQ(root.GetCurrent(), nullptr);
    root.RemoveLast();
    EXPECT_EQ(root.GetText(), CString(L"1"));
}

TEST(Strukturzaehler, RemoveLastMakesTheNewLastChildCurrent)
{
    CStrukturzaehler root;
    root.AddLevel();
    CStrukturzaehler* a = root.GetCurrent();
    a->AddLevel();
    CStrukturzaehler* first = a->GetCurrent();
    // Makes the next level a sibling of first; otherwise it would go below first.
    a->SetCurrent(nullptr);
    a->AddLevel();
    root.RemoveLast();
    EXPECT_EQ(a->GetCurrent(), first);
}

// Two levels on the root leave the root's current naming the lower counter; once that
// counter is removed, the next level must not reach it.
TEST(Strukturzaehler, AfterRemoveLastNoCurrentNamesTheRemovedCounter)
{
    CStrukturzaehler root;
    root.AddLevel();
    root.AddLevel();
    root.RemoveLast();
    EXPECT_EQ(root.GetCurrent(), nullptr);
    root.AddLevel();
    CStrukturzaehler* added = root.GetCurrent();
    EXPECT_EQ(added->GetParent(), &root);
    // Three numbers but depth 2: the added counter is a second child of the root, beside the one
    // that stayed.
    EXPECT_EQ(root.GetText(), CString(L"1.1.1"));
    EXPECT_EQ(root.GetDepth(), 2);
}

TEST(Strukturzaehler, ClearDeletesTheChildrenAndTheCurrent)
{
    CStrukturzaehler root;
    root.AddLevel();
    root.AddLevel();
    root.Clear();
    EXPECT_EQ(root.GetCurrent(), nullptr);
    EXPECT_EQ(root.GetLastChild(), nullptr);
    EXPECT_EQ(root.GetDepth(), 1);
}
