// The constants of the twelve form-layout and export classes, and how the kit answers the
// identity of a record from its class's row.
#include "KitFixtures.h"

#include "forms/DefinitionClassConstants.h"
#include "model/ObjectFactory.h"
#include "platform/RegisteredNames.h"
#include "shell/ApplicationImageIndexes.h"
#include "shell/RecordClipboardFormats.h"
#include "shell/SharedContextMenus.h"

#include <cstring>
#include <string>

namespace
{
// A null form and a 0 for menu or dialog mean that the class has none; the Rahmenelement row is
// the one that uses this.
struct ExpectedRow
{
    const wchar_t* typeName;
    const wchar_t* helpPage;
    // The index into the application's images that ApplicationImageIndex finds for the row's
    // bitmap, not the bitmap value stored in the row.
    int imageIndex;
    UINT menu;
    const char* form;
    UINT dialog;
};

// The order matters: the test compares this table with the real one index by index, so a new class
// has to be entered at the same position in both.
const ExpectedRow kRows[] = {
    {L"Formularlayout", L"FormCFormularlayout.htm", 1, 10538, "CFormularlayout_Dialog", 10537},
    {L"Rahmenelement", L".htm", 1, 0, nullptr, 0},
    {L"Layouteinstellungen", L"FormCLayouteinstellungen.htm", 1, 10474, "CLayouteinstellungen_Dialog", 10473},
    {L"Formular_Text", L"FormCFormular_Text.htm", 1, 10515, "CFormular_Text_Dialog", 10514},
    {L"Formular_Linie", L"FormCFormular_Linie.htm", 1, 10525, "CFormular_Linie_Dialog", 10524},
    {L"Formular_Bitmap", L"FormCFormular_Bitmap.htm", 1, 10502, "CFormular_Bitmap_Dialog", 10501},
    {L"Formular_Zeichenelementgruppe", L"FormCFormular_Zeichenelementgruppe.htm", 1, 10492,
     "CFormular_Zeichenelementgruppe_Dialog", 10491},
    {L"Formularbedingung", L"FormCFormularbedingung.htm", 1, 10480, "CFormularbedingung_Dialog", 10479},
    {L"Export", L"FormCExport.htm", 7, 10106, "CExport_Dialog", 10105},
    {L"Export_Feld", L"FormCExport_Feld.htm", 6, 10107, "CExport_Feld_Dialog", 10108},
    {L"Bedingung", L"FormCBedingung.htm", 1, 10117, "CBedingung_Dialog", 10116},
    {L"Export_Textaustausch", L"FormCExport_Textaustausch.htm", 49, 10559, "CExport_Textaustausch_Dialog",
     10558},
};
} // namespace

TEST(DefinitionClassConstants, TheTwelveRowsHoldTheClassesConstants)
{
    const auto table = DefinitionClassConstantsTable();
    // An ASSERT, because the loop runs over the real table and would read past the end of kRows if
    // that one were longer.
    ASSERT_EQ(table.size(), std::size(kRows));
    for (size_t i = 0; i < table.size(); ++i)
    {
        const DefinitionClassConstants& row = table[i];
        const ExpectedRow& expected = kRows[i];
        const std::string name = ToUTF8(expected.typeName);
        // Reports the index, since the type name is itself what is being compared; the later
        // checks can use the name.
        EXPECT_EQ(CString(row.typeName), CString(expected.typeName)) << i;
        EXPECT_EQ(CString(row.helpPage), CString(expected.helpPage)) << name;
        EXPECT_EQ(ApplicationImageIndex(row.imageBitmap), expected.imageIndex) << name;
        EXPECT_EQ(row.contextMenu, expected.menu) << name;
        EXPECT_EQ(row.formDialog, expected.dialog) << name;
        if (expected.form == nullptr)
        {
            EXPECT_EQ(row.pFormClass, nullptr) << name;
        }
        else
        {
            ASSERT_NE(row.pFormClass, nullptr) << name;
            EXPECT_STREQ(row.pFormClass->m_lpszClassName, expected.form);
            // Without a create function the runtime class can be used to identify the form but not
            // to construct it.
            EXPECT_EQ(row.pFormClass->m_pfnCreateObject, nullptr) << "the window side makes the form";
        }
        // The format registered under the type name with "_xml", before main.
        ASSERT_NE(*row.pClipboardFormat, 0) << name;
        // The row holds a pointer to the format variable, so the value is read here, after
        // registration. For Export_Feld the registered name must be Export_Feld_xml.
        EXPECT_EQ(GetRegisteredName(*row.pClipboardFormat), CString(expected.typeName) + L"_xml");
        // A 0 is no menu id and must not be looked up; the Rahmenelement row is skipped here.
        if (row.contextMenu != 0)
        {
            EXPECT_NE(GetSharedContextMenu(row.contextMenu), nullptr)
                << "one of the shared menu objects: " << name;
        }
        // Compares addresses, not contents: the lookup has to return the row inside the shared
        // table. This also requires that the table obtained above is a view of it and not a copy.
        EXPECT_EQ(FindDefinitionClassConstants(expected.typeName), &row);
    }
    // The lookup is exact. A wrong case, an unknown name and null each give null instead of some
    // default row, so callers have to expect it.
    EXPECT_EQ(FindDefinitionClassConstants(L"formularlayout"), nullptr);
    EXPECT_EQ(FindDefinitionClassConstants(L"Bericht_Vorschau"), nullptr);
    EXPECT_EQ(FindDefinitionClassConstants(nullptr), nullptr);
}

TEST_F(KitTest, ARecordsIdentityIsItsClassesRow)
{
    CKitLeaf leaf;
    // The type name is independent of the C++ class: the kit's CKitLeaf answers to WebUser, and
    // CKitContainer to WebUsers. Help page and form below follow the class name instead.
    EXPECT_EQ(leaf.GetTypeName(), CString(L"WebUser"));
    EXPECT_EQ(leaf.GetClipboardFormat(), g_cfWebUser);
    // Needed beside the comparison above, which would also hold if the format had never been
    // registered and both sides were 0.
    EXPECT_NE(g_cfWebUser, 0);
    EXPECT_EQ(leaf.GetHelpPage(), CString(L"FormCKitLeaf.htm"));
    EXPECT_EQ(leaf.GetImageIndex(), 1);
    ASSERT_NE(leaf.GetFormViewClass(), nullptr);
    EXPECT_STREQ(leaf.GetFormViewClass()->m_lpszClassName, "CKitLeaf_Dialog");
    CKitContainer container;
    // Differs from the leaf's 1, which shows that the answers come from the row of the record's
    // own class and not from a common default.
    EXPECT_EQ(container.GetImageIndex(), 7);
    EXPECT_EQ(container.GetClipboardFormat(), g_cfWebUsers);
}

TEST_F(KitTest, TheFactoryAndTheArchiveMakeRecordsWithTheirDefaultsAndNewestVersion)
{
    // The factory goes by type name, while CreateObject further down goes by C++ class name. Both
    // must lead to a fully set up record.
    std::unique_ptr<CObject> pMade(CreateTreeObjectByTypeName(L"WebUsers"));
    // The cast yields a second pointer to the same object; pMade stays the owner.
    auto* pContainer = DYNAMIC_DOWNCAST(CKitContainer, pMade.get());
    ASSERT_NE(pContainer, nullptr);
    EXPECT_DOUBLE_EQ(pContainer->m_SchriftgroesseUeberschrift, 14.0);
    EXPECT_EQ(pContainer->m_Warten, 1);
    // A new record starts at the newest version of its own class, 3 for the container and 2 for
    // the leaf, so versions are counted per class.
    EXPECT_EQ(pContainer->GetStoreVersion(), 3);
    // Making a record gives it neither note nor document. It gets them when it is bound or
    // inserted, so code that handles a fresh record must allow for null in both.
    EXPECT_EQ(pContainer->GetDataNote(), nullptr);
    EXPECT_EQ(pContainer->GetDocumentLink(), nullptr);
    std::unique_ptr<CObject> pCreated(CRuntimeClass::CreateObject("CKitLeaf"));
    auto* pLeaf = DYNAMIC_DOWNCAST(CKitLeaf, pCreated.get());
    ASSERT_NE(pLeaf, nullptr);
    EXPECT_EQ(pLeaf->GetStoreVersion(), 2);
    EXPECT_EQ(pLeaf->m_AnzahlZeichen, 30);
    EXPECT_TRUE(pLeaf->IsKindOf(RUNTIME_CLASS(CDefinitionRecord)));
}
