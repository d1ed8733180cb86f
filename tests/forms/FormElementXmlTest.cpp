// The XML form of the text, line and bitmap elements: the golden clipboard texts that
// tests/data/forms/make_element_golden.py writes, a new element, and each item read only
// in the form it is written in.
#include "FormElementGoldens.h"
#include "support/core/RecordXml.h"

#include <string>
#include <tinyxml.h>

namespace
{
// Pairs the record's runtime class with the constants found under its type name, which is the kind
// CreateFromXmlText asks for. That lets one loop read back three different classes.
DefinitionKind KindOf(CDefinitionRecord& record)
{
    return {record.GetRuntimeClass(), FindDefinitionClassConstants(record.GetTypeName())};
}
} // namespace

TEST_F(FormElementTest, TheFilledElementsClipboardTextsAreTheGoldenOnesAndReadBackEqual)
{
    const struct
    {
        const char* file;
        std::unique_ptr<CTreeEntry> pRecord;
    } cases[] = {
        {"formular_text.xml", GoldenText(2)},
        {"formular_linie.xml", GoldenLine(1)},
        {"formular_bitmap.xml", GoldenBitmap(1)},
    };
    for (const auto& c : cases)
    {
        // The note is not part of the XML.
        c.pRecord->SetDataNote(nullptr);
        const CString golden = FormsGoldenText(c.file);
        // FormsGolden yields no bytes when a file cannot be opened, so a missing golden file stops
        // the test here under its name instead of showing up as a text difference.
        ASSERT_FALSE(golden.IsEmpty()) << c.file;
        EXPECT_EQ(c.pRecord->BuildClipboardXml(), golden) << c.file;

        auto& record = static_cast<CDefinitionRecord&>(*c.pRecord);
        std::unique_ptr<CTreeEntry> pRead(
            CDefinitionRecord::CreateFromXmlText(KindOf(record), golden, nullptr));
        ASSERT_NE(pRead, nullptr) << c.file;
        EXPECT_TRUE(CTreeEntry::IsSameContent(pRead.get(), c.pRecord.get())) << c.file;
    }
}

TEST_F(FormElementTest, ANewElementWritesOnlyItsType)
{
    CFormular_Text text;
    CFormular_Linie line;
    CFormular_Bitmap bitmap;
    EXPECT_EQ(PrintedElement(text), "<Formular_Text TypeOf=\"Formular_Text\" />");
    EXPECT_EQ(PrintedElement(line), "<Formular_Linie TypeOf=\"Formular_Linie\" />");
    EXPECT_EQ(PrintedElement(bitmap), "<Formular_Bitmap TypeOf=\"Formular_Bitmap\" />");
    // An element holding nothing but its type must read back equal to a new one, so an absent item
    // has to end up at the new element's value.
    std::unique_ptr<CFormular_Linie> pRead =
        ReadElement<CFormular_Linie>("<Formular_Linie TypeOf=\"Formular_Linie\" />");
    EXPECT_TRUE(CTreeEntry::IsSameContent(pRead.get(), &line));
}

TEST_F(FormElementTest, AFlagReadsSetOnlyFromAnUpperCaseY)
{
    // The roots are named T, L and B and carry no TypeOf, so the class comes from the template
    // argument. A lower-case y and the word Ja both read as 0, without an error.
    EXPECT_EQ(ReadElement<CFormular_Text>("<T fett=\"y\" kursiv=\"Y\" />")->GetFett(), 0);
    EXPECT_EQ(ReadElement<CFormular_Text>("<T fett=\"y\" kursiv=\"Y\" />")->GetKursiv(), 1);
    EXPECT_EQ(ReadElement<CFormular_Linie>("<L Rechteck=\"Ja\" />")->GetRechteck(), 0);
    EXPECT_EQ(ReadElement<CFormular_Bitmap>("<B nicht_isometrisch=\"Y\" />")->GetNichtIsometrisch(), 1);
}

TEST_F(FormElementTest, EachItemIsReadOnlyInTheFormItIsWrittenIn)
{
    // x and Text come as attributes, fett and Ausrichtung as elements, each the wrong way round,
    // so they stay at 0 or the empty text. Schriftgrose 12abc still gives 12 from its leading
    // digits.
    std::unique_ptr<CFormular_Text> pText = ReadElement<CFormular_Text>(
        "<T x=\"2,5\" Text=\"a\" Schriftgrose=\"12abc\"><fett>Y</fett><Ausrichtung>2</Ausrichtung><y>1,5</y>"
        "</T>");
    EXPECT_DOUBLE_EQ(pText->GetX(), 0.0) << "decimals are elements";
    EXPECT_EQ(pText->GetText(), CString()) << "texts are elements";
    EXPECT_EQ(pText->GetSchriftgroesse(), 12);
    EXPECT_EQ(pText->GetFett(), 0) << "flags are attributes";
    EXPECT_EQ(pText->GetAusrichtung(), 0) << "ints are attributes";
    EXPECT_DOUBLE_EQ(pText->GetY(), 1.5);

    // Strichstarke stands here in both forms: the attribute's 4 counts and the element's 7 is
    // passed over. x2 shows that a decimal point reads too, where y above used the comma.
    std::unique_ptr<CFormular_Linie> pLine =
        ReadElement<CFormular_Linie>("<L Strichstarke=\"4\"><Strichstarke>7</Strichstarke><x2>1.50</x2></L>");
    EXPECT_EQ(pLine->GetStrichstaerke(), 4);
    EXPECT_DOUBLE_EQ(pLine->GetX2(), 1.5);

    std::unique_ptr<CFormular_Bitmap> pBitmap =
        ReadElement<CFormular_Bitmap>("<B Hohe=\"3\"><Höhe>4</Höhe><Breite>2,25</Breite></B>");
    EXPECT_DOUBLE_EQ(pBitmap->GetHoehe(), 0.0) << "the height's element is named Hohe";
    EXPECT_DOUBLE_EQ(pBitmap->GetBreite(), 2.25);
}
