// The stored images of the text, line and bitmap elements in both layouts, against the
// golden files that tests/data/forms/make_element_golden.py writes byte by byte: read back
// and written again, a layout-1 record upgraded on saving and kept under "NOUPDATE".
#include "FormElementGoldens.h"

#include "foundation/system/jobs/ScopeGuard.h"
#include "foundation/system/program/StartFlags.h"

#include <functional>
#include <memory>
#include <string>

namespace
{
// Ties an element kind to its golden files. The tests append "_v1.bin", "_v2.bin" or
// "_v1_upgraded.bin" to the stem.
struct ElementGolden
{
    const char* stem;
    // The record of layout 2 with its layout-2 field set, or with the field's default.
    std::function<std::unique_ptr<CTreeEntry>(bool)> make;
};

// The argument sets the field that only layout 2 stores: true gives it a value other than 0, false
// gives 0, which is also what a layout-1 file leaves after reading.
const ElementGolden Goldens[] = {
    {"formular_text", [](bool v2) { return GoldenText(v2 ? 2 : 0); }},
    {"formular_linie", [](bool v2) { return GoldenLine(v2 ? 1 : 0); }},
    {"formular_bitmap", [](bool v2) { return GoldenBitmap(v2 ? 1 : 0); }},
};

// Makes an empty record of the same class through its runtime class; no content is copied from the
// argument. The caller owns the result.
std::unique_ptr<CTreeEntry> NewOfKind(CTreeEntry& record)
{
    return std::unique_ptr<CTreeEntry>(static_cast<CTreeEntry*>(record.GetRuntimeClass()->CreateObject()));
}

// The cast is unchecked, so only definition records may be passed.
int StoreVersionOf(CTreeEntry& record)
{
    return static_cast<CDefinitionRecord&>(record).GetStoreVersion();
}
} // namespace

TEST_F(FormElementTest, TheLayoutTwoImagesAreTheGoldenOnesAndReadBackEqual)
{
    for (const ElementGolden& golden : Goldens)
    {
        const std::string stem = golden.stem;
        const Bytes bytes = FormsGolden(stem + "_v2.bin");
        ASSERT_FALSE(bytes.empty()) << stem;
        const std::unique_ptr<CTreeEntry> pRecord = golden.make(true);
        EXPECT_EQ(FileImage(*pRecord), bytes) << stem;

        // Starts from a new object, so that any equality below comes from the bytes read and not
        // from the record that was written.
        const std::unique_ptr<CTreeEntry> pRead = NewOfKind(*pRecord);
        ReadImage(*pRead, bytes);
        EXPECT_TRUE(CTreeEntry::IsSameContent(pRead.get(), pRecord.get())) << stem;
        EXPECT_EQ(FileImage(*pRead), bytes) << stem;
    }
}

TEST_F(FormElementTest, ALayoutOneRecordReadsWithTheDefaultAndIsWrittenInLayoutTwo)
{
    for (const ElementGolden& golden : Goldens)
    {
        const std::string stem = golden.stem;
        const std::unique_ptr<CTreeEntry> pExpected = golden.make(false);
        const std::unique_ptr<CTreeEntry> pRead = NewOfKind(*pExpected);
        // A record read before holds the layout-2 field set: reading a file resets it.
        ReadImage(*pRead, FormsGolden(stem + "_v2.bin"));
        ReadImage(*pRead, FormsGolden(stem + "_v1.bin"));
        EXPECT_TRUE(CTreeEntry::IsSameContent(pRead.get(), pExpected.get())) << stem;
        // The version already stands at 2 after reading, before anything is saved.
        EXPECT_EQ(StoreVersionOf(*pRead), 2) << stem;
        EXPECT_EQ(FileImage(*pRead), FormsGolden(stem + "_v1_upgraded.bin")) << stem;
    }
}

TEST_F(FormElementTest, WithStoredVersionsKeptALayoutOneRecordIsWrittenAsItWasRead)
{
    // NoUpdateMode is global and would change how later tests read old records. The guard resets
    // it when the test ends, also when it ends early.
    const CScopeGuard keepVersions([] { NoUpdateMode = TRUE; }, [] { NoUpdateMode = FALSE; });
    for (const ElementGolden& golden : Goldens)
    {
        const std::string stem = golden.stem;
        const Bytes v1 = FormsGolden(stem + "_v1.bin");
        // The temporary record lives until the end of this statement, which is enough because only
        // its class is used.
        const std::unique_ptr<CTreeEntry> pRead = NewOfKind(*golden.make(false));
        ReadImage(*pRead, v1);
        // With the mode on, the record remembers layout 1, and this number decides the form in
        // which it is written back.
        EXPECT_EQ(StoreVersionOf(*pRead), 1) << stem;
        EXPECT_EQ(FileImage(*pRead), v1) << stem;
    }
}

TEST_F(FormElementTest, ABitmapOfLayoutOneKeepsItsWidth)
{
    CFormular_Bitmap bitmap;
    ReadImage(bitmap, FormsGolden("formular_bitmap_v1.bin"));
    // The field missing from layout 1 reads as 0. The width of 3.0 beside a height of 2.0 must
    // still come through as stored and not be fitted to the height.
    EXPECT_EQ(bitmap.GetNichtIsometrisch(), 0);
    EXPECT_DOUBLE_EQ(bitmap.GetBreite(), 3.0);
    EXPECT_DOUBLE_EQ(bitmap.GetHoehe(), 2.0);
}

TEST_F(FormElementTest, AnUnknownLayoutFailsTheRead)
{
    Bytes image = FormsGolden("formular_linie_v2.bin");
    // Protects the write to the first byte below from an empty or too short image.
    ASSERT_GE(image.size(), 4u);
    // The image starts with the layout number, and 9 is neither of the known layouts 1 and 2.
    image[0] = 9;
    CFormular_Linie line;
    line.SetBezeichnung(L"offen");
    // The failure arrives as an archive exception. The name set before is still there afterwards,
    // so the layout is rejected before this field is overwritten.
    EXPECT_EQ(ArchiveFailureCause([&] { ReadImage(line, image); }), CArchiveException::badSchema);
    EXPECT_EQ(line.GetBezeichnung(), CString(L"offen"));
}
