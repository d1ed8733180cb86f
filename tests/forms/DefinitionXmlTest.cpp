// The kit's XML form on the two test classes: the golden clipboard texts, what is written
// when, and how each kind of field is read.
#include "KitFixtures.h"
#include "support/core/RecordXml.h"

#include "model/XmlText.h"

#include <limits>
#include <string>
#include <tinyxml.h>

// tests/data/forms/kit_leaf.xml and kit_container.xml are written by make_kit_golden.py.
TEST_F(KitTest, TheFilledLeafsClipboardTextIsTheGoldenOneAndReadsBackEqual)
{
    // The unique_ptr owns the record for the whole test, so the pointer that IsSameContent gets
    // below stays valid.
    std::unique_ptr<CKitLeaf> pLeaf = GoldenLeaf();
    const CString golden = FormsGoldenText("kit_leaf.xml");
    // Stops here when the golden text comes back empty, because the reading half below needs real
    // input.
    ASSERT_FALSE(golden.IsEmpty());
    EXPECT_EQ(pLeaf->BuildClipboardXml(), golden);

    std::unique_ptr<CTreeEntry> pRead(CDefinitionRecord::CreateFromXmlText(KitLeafKind, golden, nullptr));
    ASSERT_NE(pRead, nullptr);
    EXPECT_TRUE(CTreeEntry::IsSameContent(pRead.get(), pLeaf.get()));
    // Writing the read record again checks more than the content comparison: order, spelling and
    // number format of the output must survive the round trip too.
    EXPECT_EQ(pRead->BuildClipboardXml(), golden);
}

TEST_F(KitTest, TheContainersClipboardTextCarriesItsChildrenAndReadsBackEqual)
{
    std::unique_ptr<CKitContainer> pContainer = GoldenContainer();
    const CString golden = FormsGoldenText("kit_container.xml");
    ASSERT_FALSE(golden.IsEmpty());
    EXPECT_EQ(pContainer->BuildClipboardXml(), golden);

    std::unique_ptr<CTreeEntry> pRead(
        CDefinitionRecord::CreateFromXmlText(KitContainerKind, golden, nullptr));
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(pRead->BuildClipboardXml(), golden);
    // The unchecked cast relies on KitContainerKind having been passed above. The unique_ptr keeps
    // the ownership, so this pointer only borrows.
    auto* pContainerRead = static_cast<CKitContainer*>(pRead.get());
    ASSERT_NE(pContainerRead->Elements(), nullptr);
    ASSERT_EQ(pContainerRead->Elements()->GetSize(), 2);
    // Reading has to link each child to the container just read, not to any other parent.
    EXPECT_EQ(static_cast<CTreeEntry*>(pContainerRead->Elements()->GetAt(0))->GetParent(), pContainerRead);
    EXPECT_NE(DYNAMIC_DOWNCAST(CKitContainer, pContainerRead->Elements()->GetAt(1)), nullptr);
    ASSERT_NE(pContainerRead->Replacements(), nullptr);
    EXPECT_EQ(pContainerRead->Replacements()->GetSize(), 1);
    // The note is not part of the XML.
    EXPECT_EQ(pContainerRead->GetDataNote(), nullptr);
}

TEST_F(KitTest, ADefaultRecordWritesOnlyItsTypeAndReadsBackEqual)
{
    CKitLeaf leaf;
    // Fields at their default leave no trace in the text, so an untouched record shrinks to its
    // element name and TypeOf.
    EXPECT_EQ(PrintedElement(leaf), "<WebUser TypeOf=\"WebUser\" />");
    CKitContainer container;
    EXPECT_EQ(PrintedElement(container), "<WebUsers TypeOf=\"WebUsers\" />");
    std::unique_ptr<CKitContainer> pRead = ReadElement<CKitContainer>("<WebUsers TypeOf=\"WebUsers\" />");
    EXPECT_TRUE(CTreeEntry::IsSameContent(pRead.get(), &container));
    // The default of this flag is 1 and a default is not written. Reading a missing attribute as 0
    // would therefore turn every default record into a different one.
    EXPECT_EQ(pRead->m_Warten, 1) << "a flag without attribute keeps its default";
}

TEST_F(KitTest, DecimalsAreWrittenInTheUserLocaleWhenNotExactlyTheirDefault)
{
    CKitLeaf leaf;
    // The default is 2.5 and is compared exactly. This value differs by 0.0000001, so the element
    // is written although two decimals round it to the same text as the default, "2,50".
    leaf.m_Hoehe = 2.5000001;
    EXPECT_EQ(PrintedElement(leaf), "<WebUser TypeOf=\"WebUser\"><Hohe>2,50</Hohe></WebUser>");
    {
        // The override lasts only to the end of this block. The record is unchanged, so the point
        // instead of the comma comes from the locale at the time of writing.
        ScopedLocaleOverride english(L"en-US");
        EXPECT_EQ(PrintedElement(leaf), "<WebUser TypeOf=\"WebUser\"><Hohe>2.50</Hohe></WebUser>");
    }
    // NaN compares unequal to everything, itself included, so the test against the default can
    // never suppress it. Only the presence of the element is checked, not the text inside it.
    leaf.m_Hoehe = std::numeric_limits<double>::quiet_NaN();
    EXPECT_NE(PrintedElement(leaf).find("<Hohe>"), std::string::npos) << "a NaN differs from every default";
}

TEST_F(KitTest, EachKindIsReadOnlyInTheFormItIsWrittenIn)
{
    // One element and the four field values expected after reading it. A row with L"", 2.5, 30 and
    // 0 is a leaf whose fields all kept their defaults.
    struct ReadCase
    {
        const char* element;
        const wchar_t* bezeichnung;
        double hoehe;
        int anzahlZeichen;
        int fett;
    };
    // Only a capital "Y" sets a flag. An int takes its leading digits, so "12abc" gives 12 and
    // "abc" gives 0, while an empty attribute keeps the default 30. An empty decimal element does
    // not keep its default: it gives 0.0 instead of 2.5. The name is escaped twice: the XML parser
    // turns "&amp;#252;" into "&#252;", and a second decoding turns that into "ü".
    const ReadCase cases[] = {
        {"<WebUser fett=\"Y\" />", L"", 2.5, 30, 1},
        {"<WebUser fett=\"y\" />", L"", 2.5, 30, 0},
        {"<WebUser fett=\"1\" />", L"", 2.5, 30, 0},
        {"<WebUser fett=\"\" />", L"", 2.5, 30, 0},
        {"<WebUser Anzahl_Zeichen=\"12abc\" />", L"", 2.5, 12, 0},
        {"<WebUser Anzahl_Zeichen=\"abc\" />", L"", 2.5, 0, 0},
        {"<WebUser Anzahl_Zeichen=\"\" />", L"", 2.5, 30, 0},
        {"<WebUser><Hohe>12,50</Hohe></WebUser>", L"", 12.5, 30, 0},
        {"<WebUser><Hohe>12.50</Hohe></WebUser>", L"", 12.5, 30, 0},
        {"<WebUser><Hohe /></WebUser>", L"", 0.0, 30, 0},
        {"<WebUser><Bezeichnung>M&amp;#252;ller</Bezeichnung></WebUser>", L"Müller", 2.5, 30, 0},
        // Attributes named like texts and decimals, elements named like ints and flags.
        {"<WebUser Bezeichnung=\"a\" Hohe=\"9\"><Anzahl_Zeichen>5</Anzahl_Zeichen><fett>Y</fett></WebUser>",
         L"", 2.5, 30, 0},
    };
    for (const ReadCase& c : cases)
    {
        // Each row starts from a freshly read leaf, so no value can carry over from the row
        // before.
        std::unique_ptr<CKitLeaf> pLeaf = ReadElement<CKitLeaf>(c.element);
        EXPECT_EQ(pLeaf->m_Bezeichnung, CString(c.bezeichnung)) << c.element;
        EXPECT_DOUBLE_EQ(pLeaf->m_Hoehe, c.hoehe) << c.element;
        EXPECT_EQ(pLeaf->m_AnzahlZeichen, c.anzahlZeichen) << c.element;
        EXPECT_EQ(pLeaf->m_fett, c.fett) << c.element;
    }
}

TEST_F(KitTest, FlagsAreWrittenYesOrNoWhenNotAtTheirDefault)
{
    CKitContainer container;
    // The default is 1, so here 0 is the value that has to be written.
    container.m_Warten = 0;
    EXPECT_EQ(PrintedElement(container),
              "<WebUsers TypeOf=\"WebUsers\" Warten_nach_Programmausfuhrung=\"N\" />");
    // 2 differs from the default 1 and is therefore written, but the text knows only "Y" and "N".
    container.m_Warten = 2;
    EXPECT_EQ(PrintedElement(container),
              "<WebUsers TypeOf=\"WebUsers\" Warten_nach_Programmausfuhrung=\"Y\" />");
    // The round trip reduces 2 to 1: a flag keeps whether it is set, not its number.
    EXPECT_EQ(ReadElement<CKitContainer>(PrintedElement(container).c_str())->m_Warten, 1);
}

TEST_F(KitTest, AnIdIsReadButNeverWritten)
{
    // Declared before the leaf and so destroyed after it, which keeps the leaf's parent pointer
    // valid for the leaf's whole life.
    CKitContainer parent;
    std::unique_ptr<CKitLeaf> pLeaf = ReadElement<CKitLeaf>("<WebUser iID=\"5\" />", &parent);
    ASSERT_NE(pLeaf->GetDataNote(), nullptr);
    EXPECT_EQ(pLeaf->GetDataNote()->GetId(), 5);
    EXPECT_EQ(pLeaf->GetParent(), &parent);
    // Reading sets the parent link but adds the leaf to no list, so the unique_ptr is its only
    // owner.
    EXPECT_EQ(pLeaf->GetParentArray(), nullptr) << "read, not inserted";
    EXPECT_EQ(PrintedElement(*pLeaf).find("iID"), std::string::npos);
    // An empty id counts as no id: no note is created, rather than one with the id 0.
    EXPECT_EQ(ReadElement<CKitLeaf>("<WebUser iID=\"\" />")->GetDataNote(), nullptr);
    CKitLeaf leaf;
    // A null element is answered with 0, so a caller may pass on the result of a failed look-up.
    EXPECT_EQ(leaf.LoadFromXML(nullptr, nullptr), 0);
}

TEST_F(KitTest, ChildrenAreElementsOfTheirListsXmlNameWithTheirOwnType)
{
    // The element name picks the list and TypeOf picks the class. "Berichtelement" goes to
    // Elements and "Export_Textaustausch" to Replacements. The last child is an element "Export"
    // with an attribute "Textaustausch", which matches neither list name and is ignored.
    std::unique_ptr<CKitContainer> pRead = ReadElement<CKitContainer>(
        "<WebUsers>"
        "<Export_Textaustausch TypeOf=\"WebUser\"><Bezeichnung>r</Bezeichnung></Export_Textaustausch>"
        "<Berichtelement TypeOf=\"WebUsers\"><Berichtelement TypeOf=\"WebUser\" /></Berichtelement>"
        "<Berichtelement TypeOf=\"Unbekannt\" />"
        "<Export Textaustausch=\"x\" />"
        "</WebUsers>");
    ASSERT_NE(pRead->Elements(), nullptr);
    ASSERT_EQ(pRead->Elements()->GetSize(), 1) << "an unknown type is skipped";
    // Unlike a static_cast, this gives null for an object of another class, so it also proves that
    // TypeOf "WebUsers" made a container.
    auto* pInner = DYNAMIC_DOWNCAST(CKitContainer, pRead->Elements()->GetAt(0));
    ASSERT_NE(pInner, nullptr);
    ASSERT_NE(pInner->Elements(), nullptr);
    EXPECT_EQ(pInner->Elements()->GetSize(), 1);
    ASSERT_NE(pRead->Replacements(), nullptr);
    ASSERT_EQ(pRead->Replacements()->GetSize(), 1);
    EXPECT_EQ(static_cast<CKitLeaf*>(pRead->Replacements()->GetAt(0))->m_Bezeichnung, CString(L"r"));
    EXPECT_EQ(static_cast<CKitLeaf*>(pRead->Replacements()->GetAt(0))->GetParent(), pRead.get());
}
