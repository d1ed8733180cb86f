/*
 * Checks the archive format of a sample object and the functions that compare and copy objects
 * through their archive images. The first tests fix the image and the handling of versions. The
 * later ones build on that: objects are equal when their images have the same bytes, and a copy
 * loads the source's image into the target. The last tests run the built-in self-tests under a
 * message box script, so that the texts they show can be checked.
 */
#include "ArchiveImageBytes.h"
#include "../CStringPrinter.h"

#include "foundation/system/objects/ObjectCompare.h"
#include "foundation/system/objects/ObjectCompareSelfTests.h"
#include "foundation/system/objects/SerializableStringTable.h"
#include "foundation/system/program/StartFlags.h"
#include "foundation/system/objects/StringToString.h"
#include "foundation/system/objects/Testobjekt.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

// testobjekt_fresh.bin was written with Python from the archive format:
//   struct.pack('<i', 1) + b'\xff\xfe\xff\x00' + struct.pack('<i', 0)

namespace
{
void Fill(CTestobjekt& object, const wchar_t* text, int number)
{
    object.SetText(text);
    object.SetNumber(number);
}
} // namespace

TEST(Testobjekt, FreshImageIsVersionEmptyTextAndZero)
{
    CTestobjekt object;
    const Bytes golden = SystemFixture("testobjekt_fresh.bin");
    // 4 bytes of version, 4 for the empty text (a mark of three bytes and the length 0) and 4 for
    // the number.
    ASSERT_EQ(golden.size(), 12u);
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { object.Serialize(ar); }), golden);
}

TEST(Testobjekt, UnknownVersionThrowsAndKeepsTheData)
{
    CTestobjekt object;
    object.SetText(L"bleibt");
    object.SetNumber(42);
    Bytes image = SystemFixture("testobjekt_fresh.bin");
    // Byte 0 is the lowest byte of the little-endian version, so 1 becomes 2. The version stands
    // first, and an unknown one has to be refused before any member changes.
    image[0] = 2;
    EXPECT_EQ(ArchiveFailureCause([&] { LoadBytes(image, [&](CArchive& ar) { object.Serialize(ar); }); }),
              CArchiveException::badSchema);
    EXPECT_EQ(object.GetText(), CString(L"bleibt"));
    EXPECT_EQ(object.GetNumber(), 42);
}

TEST(Testobjekt, StoreVersionWithoutLayoutThrowsInsteadOfWritingNothing)
{
    CTestobjekt object;
    // Version 2 has no layout. An empty image would lose the data without notice, so storing
    // throws as loading does.
    object.SetStoreVersion(2);
    EXPECT_EQ(ArchiveFailureCause([&] { StoredBytes([&](CArchive& ar) { object.Serialize(ar); }); }),
              CArchiveException::badSchema);
}

TEST(Testobjekt, NoUpdateModeKeepsTheVersionRead)
{
    const Bytes image = SystemFixture("testobjekt_fresh.bin");
    // The mode is a global, so its value is kept and put back after the loop for the tests that
    // follow.
    const BOOL saved = NoUpdateMode;
    for (BOOL noUpdate : {FALSE, TRUE})
    {
        NoUpdateMode = noUpdate;
        CTestobjekt object;
        // The 5 differs from the image's version 1, which tells the cases apart: with the mode off
        // the 5 survives the load, with it on the 1 that was read replaces it.
        object.SetStoreVersion(5);
        LoadBytes(image, [&](CArchive& ar) { object.Serialize(ar); });
        EXPECT_EQ(object.GetStoreVersion(), noUpdate ? 1 : 5) << noUpdate;
    }
    NoUpdateMode = saved;
}

TEST(Testobjekt, CloneIsAnotherObjectWithTheSameContent)
{
    CTestobjekt object;
    object.SetText(L"Grüße");
    object.SetNumber(-7);
    const std::unique_ptr<CTestobjekt> clone = object.Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone.get(), &object);
    EXPECT_EQ(clone->GetText(), CString(L"Grüße"));
    EXPECT_EQ(clone->GetNumber(), -7);
}

TEST(Testobjekt, ResetMakesItEqualToAFreshOne)
{
    CTestobjekt object;
    Fill(object, L"weg", 9);
    object.Reset();
    CTestobjekt fresh;
    // Equal images mean that the text, the number and the stored version are all back at their
    // first values.
    EXPECT_TRUE(CompareObjects(&object, &fresh));
    EXPECT_EQ(object.GetVersion(), 1);
}

TEST(CompareObjects, AnswersByTheArchiveImages)
{
    CTestobjekt fresh;
    CTestobjekt same;
    CTestobjekt other;
    other.SetText(L"Neue Daten");
    CTestobjekt otherNumber;
    otherNumber.SetNumber(1);
    EXPECT_TRUE(CompareObjects(&fresh, &fresh));
    EXPECT_TRUE(CompareObjects(&fresh, &same));
    EXPECT_FALSE(CompareObjects(&fresh, &other));
    EXPECT_FALSE(CompareObjects(&fresh, &otherNumber)); // same length, other bytes
    // Only the bytes count: a pair of empty texts and an object whose number has the
    // bytes of an empty text's mark write the same image.
    CStringToString pair;
    CTestobjekt looksLikePair;
    // Stored lowest byte first, this number is FF FE FF 00, the same as an empty text. Both images
    // are then the version 1 followed by FF FE FF 00 twice.
    looksLikePair.SetNumber(0x00FFFEFF);
    EXPECT_TRUE(CompareObjects(&pair, &looksLikePair));
}

TEST(CompareObjects, NullOnEitherSideIsFalse)
{
    CTestobjekt object;
    EXPECT_FALSE(CompareObjects(nullptr, &object));
    EXPECT_FALSE(CompareObjects(&object, nullptr));
    // Two nulls are not equal either, as there is no image to compare.
    EXPECT_FALSE(CompareObjects(nullptr, nullptr));
}

TEST(CopyObjectData, TargetTakesOverTheSourceData)
{
    CTestobjekt source;
    Fill(source, L"Quelle", 789);
    CTestobjekt target;
    Fill(target, L"alt", 1);
    CopyObjectData(&source, &target);
    EXPECT_EQ(target.GetText(), CString(L"Quelle"));
    EXPECT_EQ(target.GetNumber(), 789);
}

TEST(CopyObjectData, OntoItselfKeepsTheData)
{
    CTestobjekt object;
    Fill(object, L"selbst", 101112);
    // Source and target are one object, so the image has to be complete before anything is
    // overwritten.
    CopyObjectData(&object, &object);
    EXPECT_EQ(object.GetText(), CString(L"selbst"));
    EXPECT_EQ(object.GetNumber(), 101112);
}

TEST(CopyObjectData, MissingObjectCopiesNothing)
{
    CTestobjekt object;
    Fill(object, L"bleibt", 3);
    CopyObjectData(nullptr, &object);
    CopyObjectData(&object, nullptr);
    EXPECT_EQ(object.GetNumber(), 3);
}

TEST(CopyObjectData, ImageTooShortForTheTargetThrowsAndKeepsTheTarget)
{
    // An empty table's image is the version 1 and a count 0: read as a CTestobjekt, the
    // count's first byte is an empty text and the number is cut off.
    CStringTable table;
    CTestobjekt target;
    Fill(target, L"bleibt", 3);
    // The image has 6 bytes: after 4 for the version and 1 for the text, 1 is left where the
    // number needs 4. The text is read before this shows, so the target may take over its members
    // only when all of them have been read.
    EXPECT_EQ(ArchiveFailureCause([&] { CopyObjectData(&table, &target); }), CArchiveException::endOfFile);
    EXPECT_EQ(target.GetText(), CString(L"bleibt"));
    EXPECT_EQ(target.GetNumber(), 3);
}

TEST(ObjectCompareSelfTests, FailuresShowTheirTexts)
{
    // The first case is built to fail and must show its text; the copy case passes, so its text
    // must not appear.
    const CompareObjectsCase wrongCompare[] = {{true, L"", FALSE, L"Test 3 fehlgeschlagen: erwartet"}};
    const CopyObjectDataCase copyCases[] = {{789, false, L"nicht gezeigt"}};
    ScopedMessageBoxScript script;
    EXPECT_FALSE(CheckCompareObjectsCases(wrongCompare));
    EXPECT_TRUE(CheckCopyObjectDataCases(copyCases));
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0], CString(L"Test 3 fehlgeschlagen: erwartet"));
}

TEST(ObjectCompareSelfTests, CasesCarryTheirFailureTexts)
{
    const auto compare = CompareObjectsCases();
    ASSERT_EQ(compare.size(), 4u);
    EXPECT_EQ(CString(compare[0].failureText),
              CString(L"Test 3 fehlgeschlagen: Identische Objekte, erwartet wurde true."));
    EXPECT_EQ(CString(CopyObjectDataCases()[1].failureText),
              CString(L"Testfall 5 fehlgeschlagen: Objekt wurde beim Kopieren auf sich selbst verändert."));
}

TEST(ObjectCompareSelfTests, AllThreeAnswerTrueWithoutAnyMessage)
{
    ScopedMessageBoxScript script;
    EXPECT_TRUE(CTest_CompareObjects().Test());
    EXPECT_TRUE(CTest_CopyObjectData().Test());
    EXPECT_TRUE(CTest_TestIs().Test());
    EXPECT_TRUE(script.Shown().empty());
}
