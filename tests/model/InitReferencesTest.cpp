/*
 * Sends a CspInitReferences visitor through a small tree of records by Accept and checks which
 * records end up in its sorted index for each kind. The records are added first, and the mode and
 * the kind filter are set before Accept, because the walk reads them. ReferenceIndexKey builds the
 * keys by which an index is sorted and searched.
 */
#include "../foundation/system/CStringPrinter.h"
#include "ReferenceTestRecords.h"

#include "model/InitReferences.h"

#include <gtest/gtest.h>

namespace
{
INT_PTR CountOf(CspInitReferences& references, int kind)
{
    // The index is used without a null check, so the kind must be one that has an index; for kind
    // 2 GetIndex answers null.
    return references.GetIndex(kind)->GetSize();
}
} // namespace

TEST(ReferenceIndexKey, IsTheIdentifierFormOf255Characters)
{
    // Letters are raised to capitals, ö and ü become OE and UE, and a blank becomes an underscore,
    // so the leading blank counts here: "_" + "JOERG" + "_" + "MUELLER" makes 14 characters.
    const CString key = ReferenceIndexKey(L" Jörg Müller ", CspInitReferences::FormLayouts);
    EXPECT_EQ(key.GetLength(), 255);
    EXPECT_EQ(key.Left(14), CString(L"_JOERG_MUELLER"));
    // Web users lose the blanks at either end first.
    EXPECT_EQ(ReferenceIndexKey(L" Jörg Müller ", CspInitReferences::WebUsers).Left(13), CString(L"JOERG_MUELLER"));
    // Case and the spelling of an umlaut do not tell two web users apart.
    EXPECT_EQ(ReferenceIndexKey(L"jörg müller", CspInitReferences::WebUsers),
              ReferenceIndexKey(L"Joerg Mueller", CspInitReferences::WebUsers));
}

TEST(InitReferences, CollectsEveryTargetSortedAndKeepsEqualNames)
{
    CReferenceTestRecord project(L"Projekt");
    CReferenceTestRecord* pAnna = project.Add(L"Anna", CReferenceTestRecord::WebUser);
    CReferenceTestRecord* pBert = project.Add(L"Bert", CReferenceTestRecord::WebUser);
    // Blanks and case vanish in the key, so this record gets the same key as "Anna" although it is
    // added last.
    CReferenceTestRecord* pAnnaAgain = project.Add(L" anna ", CReferenceTestRecord::WebUser);
    CReferenceTestRecord* pLayout = project.Add(L"Rechnung", CReferenceTestRecord::FormLayout);

    CspInitReferences references;
    EXPECT_EQ(references.GetMode(), CspInitReferences::ModeCollect);
    project.Accept(&references);
    CReferenceIndex& users = *references.GetIndex(CspInitReferences::WebUsers);
    ASSERT_EQ(users.GetSize(), 3);
    // An equal key goes in before the ones already there.
    EXPECT_EQ(users[0], pAnnaAgain);
    EXPECT_EQ(users[1], pAnna);
    EXPECT_EQ(users[2], pBert);
    // Equal keys are kept side by side, not merged, so both records can still be reached.
    EXPECT_EQ(users.GetKeys()[0], users.GetKeys()[1]);
    EXPECT_EQ(users.GetKind(), 1);
    EXPECT_EQ(users.GetOwner(), &references);
    ASSERT_EQ(references.GetIndex(CspInitReferences::FormLayouts)->GetSize(), 1);
    EXPECT_EQ(references.GetIndex(CspInitReferences::FormLayouts)->GetAt(0), pLayout);
    // Find wants a finished key, not the plain name.
    EXPECT_EQ(users.Find(ReferenceIndexKey(L"Bert", CspInitReferences::WebUsers)).GetMatch(), 1);
}

TEST(InitReferences, ChoosesOnlyTheFilteredKindAndLeavesTheIndexesAloneInOtherModes)
{
    CReferenceTestRecord project(L"Projekt");
    project.Add(L"Anna", CReferenceTestRecord::WebUser);
    project.Add(L"Rechnung", CReferenceTestRecord::FormLayout);

    CspInitReferences choose;
    choose.SetMode(CspInitReferences::ModeChoose);
    choose.SetKindFilter(CspInitReferences::WebUsers);
    project.Accept(&choose);
    EXPECT_EQ(CountOf(choose, CspInitReferences::WebUsers), 1);
    EXPECT_EQ(CountOf(choose, CspInitReferences::FormLayouts), 0);

    // These modes walk the same two records but add neither of them.
    for (int mode : {CspInitReferences::ModeBind, CspInitReferences::ModeRename})
    {
        CspInitReferences other;
        other.SetMode(mode);
        project.Accept(&other);
        EXPECT_EQ(CountOf(other, CspInitReferences::WebUsers), 0) << mode;
        EXPECT_EQ(CountOf(other, CspInitReferences::FormLayouts), 0) << mode;
    }
    CspInitReferences references;
    EXPECT_FALSE(references.AddToIndex(nullptr, CspInitReferences::WebUsers));
    EXPECT_FALSE(references.AddToIndex(&project, 2));
    EXPECT_EQ(references.GetIndex(2), nullptr);
}
