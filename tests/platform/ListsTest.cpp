/*
 * Exercises the linked lists through short edit scripts and direct calls. The table test gives a
 * fresh CStringList to a lambda and hands the result to Contents, which walks the links in both
 * directions before the order is compared. The other tests cover removal during a walk, searching
 * by value and by index, run-time class names and pointer identity. Misuse is wrapped in a
 * function and passed to RaisesInvalidArgument, which turns the expected exception into a plain
 * bool.
 */
#include "platform/Lists.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{

// Reads the list forwards and checks that reading it backwards gives the same.
std::vector<CString> Contents(const CStringList& list)
{
    std::vector<CString> forwards;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        forwards.push_back(list.GetNext(pos));
    // The walk from the tail meets c, b, a, and inserting at the front turns that back into a, b,
    // c. A wrong back link therefore shows as a difference between the two vectors, even when the
    // forward links are right.
    std::vector<CString> backwards;
    for (POSITION pos = list.GetTailPosition(); pos != nullptr;)
        backwards.insert(backwards.begin(), list.GetPrev(pos));
    EXPECT_EQ(forwards, backwards);
    EXPECT_EQ(static_cast<INT_PTR>(forwards.size()), list.GetCount());
    return forwards;
}

std::vector<CString> Texts(std::initializer_list<const wchar_t*> texts)
{
    std::vector<CString> result;
    for (const wchar_t* t : texts)
        result.emplace_back(t);
    return result;
}

// Answers true when the call throws CInvalidArgException and false when it returns normally. An
// exception of another type is not caught here and fails the running test.
bool RaisesInvalidArgument(const std::function<void()>& misuse)
{
    try
    {
        misuse();
    }
    catch (CInvalidArgException* e)
    {
        // The exception arrives as a pointer, so the handler has to release it with Delete;
        // otherwise it would leak.
        e->Delete();
        return true;
    }
    return false;
}

} // namespace

TEST(Lists, EditsGiveTheExpectedOrder)
{
    struct Case
    {
        const char* name;
        std::function<void(CStringList&)> edit;
        std::vector<CString> expected;
    };
    const Case cases[] = {
        {"AddTail appends",
         [](CStringList& l)
         {
             l.AddTail(L"a");
             l.AddTail(L"b");
             l.AddTail(L"c");
         },
         Texts({L"a", L"b", L"c"})},
        {"AddHead prepends",
         [](CStringList& l)
         {
             l.AddHead(L"a");
             l.AddHead(L"b");
             l.AddHead(L"c");
         },
         Texts({L"c", L"b", L"a"})},
        {"InsertBefore a middle element",
         [](CStringList& l)
         {
             l.AddTail(L"a");
             l.AddTail(L"c");
             // Indexes count from zero, so FindIndex(1) is the position of "c" and "b" lands
             // between the two.
             l.InsertBefore(l.FindIndex(1), L"b");
         },
         Texts({L"a", L"b", L"c"})},
        {"InsertAfter the tail becomes the tail",
         [](CStringList& l)
         {
             l.AddTail(L"a");
             l.InsertAfter(l.GetTailPosition(), L"b");
             // This further append is the real check of the tail: had InsertAfter left the tail at
             // "a", "c" would be linked behind "a" and "b" would be lost.
             l.AddTail(L"c");
         },
         Texts({L"a", L"b", L"c"})},
        {"InsertBefore the head becomes the head",
         [](CStringList& l)
         {
             l.AddTail(L"b");
             l.InsertBefore(l.GetHeadPosition(), L"a");
         },
         Texts({L"a", L"b"})},
        {"InsertBefore null is AddHead",
         [](CStringList& l)
         {
             l.AddTail(L"b");
             l.InsertBefore(nullptr, L"a");
         },
         Texts({L"a", L"b"})},
        {"InsertAfter null is AddTail",
         [](CStringList& l)
         {
             l.AddTail(L"a");
             l.InsertAfter(nullptr, L"b");
         },
         Texts({L"a", L"b"})},
        {"InsertAfter null into an empty list", [](CStringList& l) { l.InsertAfter(nullptr, L"a"); },
         Texts({L"a"})},
        {"RemoveAt the middle",
         [](CStringList& l)
         {
             l.AddTail(L"a");
             l.AddTail(L"b");
             l.AddTail(L"c");
             l.RemoveAt(l.FindIndex(1));
         },
         Texts({L"a", L"c"})},
        {"RemoveAt the only element", [](CStringList& l) { l.RemoveAt(l.AddTail(L"a")); }, Texts({})},
        {"RemoveHead and RemoveTail",
         [](CStringList& l)
         {
             l.AddTail(L"a");
             l.AddTail(L"b");
             l.AddTail(L"c");
             // The removed values are checked here, inside the edit, because the table compares
             // just what is left over.
             EXPECT_EQ(l.RemoveHead(), CString(L"a"));
             EXPECT_EQ(l.RemoveTail(), CString(L"c"));
         },
         Texts({L"b"})},
        {"SetAt replaces in place",
         [](CStringList& l)
         {
             l.AddTail(L"a");
             // The position is kept across the next AddTail and must still name the same element
             // when SetAt uses it.
             POSITION p = l.AddTail(L"x");
             l.AddTail(L"c");
             l.SetAt(p, L"b");
         },
         Texts({L"a", L"b", L"c"})},
        {"RemoveAll, then the list works again",
         [](CStringList& l)
         {
             l.AddTail(L"a");
             l.AddTail(L"b");
             l.RemoveAll();
             l.AddTail(L"c");
         },
         Texts({L"c"})},
    };
    for (const Case& c : cases)
    {
        CStringList list;
        c.edit(list);
        EXPECT_EQ(Contents(list), c.expected) << c.name;
        EXPECT_EQ(list.IsEmpty(), c.expected.empty()) << c.name;
        // GetHead and GetTail raise on an empty list, so the ends are compared just for cases that
        // leave something behind.
        if (!c.expected.empty())
        {
            EXPECT_EQ(list.GetHead(), c.expected.front()) << c.name;
            EXPECT_EQ(list.GetTail(), c.expected.back()) << c.name;
        }
    }
}

TEST(Lists, RemovingTheElementJustPassedKeepsTheWalkGoing)
{
    CList<int, int> list;
    for (int i = 1; i <= 6; ++i)
        list.AddTail(i);
    std::vector<int> seen;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
    {
        // GetNext moves pos on to the following element, so the position of the element being read
        // has to be saved first.
        POSITION current = pos;
        int value = list.GetNext(pos);
        seen.push_back(value);
        // By now pos already stands on the next element, or is null after 6, so removing 2, 4 and
        // 6 does not pull the ground from under the walk. Removing at pos instead would take out
        // an element not yet read.
        if (value % 2 == 0)
            list.RemoveAt(current);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    std::vector<int> left;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        left.push_back(list.GetNext(pos));
    EXPECT_EQ(left, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(list.GetCount(), 3);
    // Removing 6 took the tail away, so the tail must have moved back to 5.
    EXPECT_EQ(list.GetTail(), 5);
}

TEST(Lists, FindAndFindIndex)
{
    CStringList list;
    POSITION first = list.AddTail(L"x");
    list.AddTail(L"y");
    POSITION second = list.AddTail(L"x");

    EXPECT_EQ(list.Find(L"x"), first);
    // The search begins behind the given position, which is why it finds the second "x" and not
    // the first again. Passing the last hit back in each time visits the matches in turn until
    // null.
    EXPECT_EQ(list.Find(L"x", first), second);
    EXPECT_EQ(list.Find(L"x", second), nullptr);
    EXPECT_EQ(list.Find(L"X"), nullptr) << "texts are compared exactly";
    EXPECT_EQ(list.Find(L"z"), nullptr);

    EXPECT_EQ(list.FindIndex(0), first);
    EXPECT_EQ(list.FindIndex(2), second);
    // With three elements the valid indexes are 0 to 2; one past the end and a negative index both
    // answer null instead of raising.
    EXPECT_EQ(list.FindIndex(3), nullptr);
    EXPECT_EQ(list.FindIndex(-1), nullptr);
}

TEST(Lists, NamedListsAreFrameworkObjects)
{
    CObList objects;
    CStringList texts;
    EXPECT_TRUE(objects.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_STREQ(objects.GetRuntimeClass()->m_lpszClassName, "CObList");
    EXPECT_STREQ(texts.GetRuntimeClass()->m_lpszClassName, "CStringList");
    EXPECT_FALSE(texts.IsSerializable()) << "no Serialize of its own, so it must not claim to be archivable";
}

TEST(Lists, PointerListFindsByIdentity)
{
    // Both values are equal, so a search that compared contents would stop at a, the first
    // element.
    int a = 1, b = 1;
    CPtrList list;
    list.AddTail(&a);
    POSITION pb = list.AddTail(&b);
    EXPECT_EQ(list.Find(&b), pb);
    EXPECT_EQ(list.GetAt(pb), &b);
}

TEST(Lists, MissingElementRaisesInsteadOfCrashing)
{
    CStringList empty;
    const std::function<void()> misuses[] = {
        [&] { empty.GetHead(); },
        [&] { empty.GetTail(); },
        [&] { empty.RemoveHead(); },
        [&] { empty.RemoveTail(); },
        [&] { empty.RemoveAt(nullptr); },
        [&] { empty.GetAt(nullptr); },
        [&] { empty.SetAt(nullptr, L"a"); },
        [&]
        {
            // GetNext takes its position by reference in order to advance it, so the null has to
            // be in a variable.
            POSITION pos = nullptr;
            empty.GetNext(pos);
        },
        [&]
        {
            POSITION pos = nullptr;
            empty.GetPrev(pos);
        },
    };
    for (size_t i = 0; i < std::size(misuses); ++i)
        EXPECT_TRUE(RaisesInvalidArgument(misuses[i])) << "misuse " << i;
    // The same list served all the misuses, so this also shows that the refused SetAt did not add
    // an element.
    EXPECT_TRUE(empty.IsEmpty());
}
