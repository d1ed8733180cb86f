// The password values: their archive image carries no text, a file archive empties them
// and a clone keeps them, and without the window side Edit changes nothing.
#include "WebTestSupport.h"

#include "web/PasswordValues.h"

namespace
{
// Builds the tag an archive writes before the first object of a class: the new-class mark FFFF,
// schema 1 and the name's length as words with the low byte first, then the name without a
// terminating zero. The length fits for names of up to 255 characters.
Bytes ClassTag(const std::string& name)
{
    Bytes tag = {0xFF, 0xFF, 0x01, 0x00, static_cast<BYTE>(name.size()), 0x00};
    for (const char c : name)
        tag.push_back(static_cast<BYTE>(c));
    return tag;
}

// Gives both texts a value, so that a lost, kept or stored text shows up in the checks.
template <class T> void Fill(T& value)
{
    value.SetFirst(L"Kennwort für Anna");
    value.SetSecond(L"geheim");
}

template <class T> class PasswordValueTest : public WebTest
{
};

using PasswordValueClasses = ::testing::Types<CPassworteingabe, CNeues_Passwort>;
TYPED_TEST_SUITE(PasswordValueTest, PasswordValueClasses);

TYPED_TEST(PasswordValueTest, TheArchiveHoldsOneZeroWordAfterTheClassTagAndNoText)
{
    TypeParam value;
    Fill(value);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { ar.WriteObject(&value); });
    EXPECT_EQ(bytes, Concat({ClassTag(TypeParam::GetThisClass()->m_lpszClassName), {0, 0, 0, 0}}));
}

// The same four zero bytes are read twice, and the archive's file name alone decides: a real name
// empties the texts, while "." marks a clone and leaves them.
TYPED_TEST(PasswordValueTest, AFileArchiveEmptiesBothTextsAndACloneKeepsThem)
{
    const Bytes image = {0, 0, 0, 0};
    TypeParam fromFile;
    Fill(fromFile);
    ReadSerializedImage(fromFile, image, L"projekt.orp");
    EXPECT_TRUE(fromFile.GetFirst().IsEmpty());
    EXPECT_TRUE(fromFile.GetSecond().IsEmpty());

    TypeParam fromClone;
    Fill(fromClone);
    ReadSerializedImage(fromClone, image, L".");
    EXPECT_EQ(fromClone.GetFirst(), CString(L"Kennwort für Anna"));
    EXPECT_EQ(fromClone.GetSecond(), CString(L"geheim"));
}

TYPED_TEST(PasswordValueTest, TheFactoryMakesTheClassByNameAndClearEmptiesIt)
{
    std::unique_ptr<CObject> pObject(CRuntimeClass::CreateObject(TypeParam::GetThisClass()->m_lpszClassName));
    ASSERT_NE(dynamic_cast<TypeParam*>(pObject.get()), nullptr);
    EXPECT_EQ(TypeParam::GetThisClass()->m_wSchema, 1u);
    TypeParam value;
    Fill(value);
    value.Clear();
    EXPECT_TRUE(value.GetFirst().IsEmpty());
    EXPECT_TRUE(value.GetSecond().IsEmpty());
}

TYPED_TEST(PasswordValueTest, WithoutDialogsEditAnswersFalseAndKeepsTheTexts)
{
    // Empty editors stand for a program without dialogs; Edit must then report false instead of
    // calling them.
    SetPasswordEditors({}, {});
    TypeParam value;
    Fill(value);
    EXPECT_FALSE(value.Edit(nullptr));
    EXPECT_EQ(value.GetSecond(), CString(L"geheim"));
}
} // namespace
