// The text, line and bitmap elements by field name: their field lists, the texts they
// give and take, their placeholders, menus, commands and the kinds they take as children.
#include "FormElementFixtures.h"

#include "model/ObjectFactory.h"
#include "platform/Menu.h"
#include "shell/SharedContextMenus.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
// Copies the names into standard strings so that a whole list, order included, can be compared in
// one expectation.
std::vector<std::wstring> FieldNames(CDefinitionRecord& record)
{
    CStringArray names;
    record.GetFieldNames(names);
    std::vector<std::wstring> list;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        list.push_back(names[i].str());
    return list;
}

// Every command id of the menu's popup, in order.
std::vector<UINT> PopupIds(CMenu* pMenu)
{
    std::vector<UINT> ids;
    // The commands sit in the first submenu, not in the menu itself. A missing menu or submenu
    // gives an empty list, which then fails the comparison instead of crashing.
    CMenu* pPopup = pMenu != nullptr ? pMenu->GetSubMenu(0) : nullptr;
    for (int i = 0; pPopup != nullptr && i < pPopup->GetMenuItemCount(); ++i)
        ids.push_back(pPopup->GetMenuItemID(i));
    return ids;
}
} // namespace

TEST_F(FormElementTest, EachElementListsItsFieldsInOrder)
{
    CFormular_Text text;
    CFormular_Linie line;
    CFormular_Bitmap bitmap;
    // The list is shorter than what the record understands: "Schriftgröße" and "Ausrichtung" are
    // missing here, yet the tests below set and read them by name.
    EXPECT_EQ(FieldNames(text),
              (std::vector<std::wstring>{L"Bezeichnung", L"Text", L"x", L"y", L"Schriftname", L"fett",
                                         L"kursiv", L"DataNoteId"}));
    EXPECT_EQ(FieldNames(line), (std::vector<std::wstring>{L"Bezeichnung", L"x", L"y", L"x2", L"y2",
                                                           L"Rechteck", L"DataNoteId"}));
    EXPECT_EQ(FieldNames(bitmap),
              (std::vector<std::wstring>{L"Bezeichnung", L"Dateiname", L"x", L"y", L"Höhe",
                                         L"nicht isometrisch", L"Breite", L"DataNoteId"}));
}

TEST_F(FormElementTest, FieldTextsAreReadAsTheirKindsReadThem)
{
    // Numbers are read as far as they go: "12pt" gives 12, and "Zentriert" has no digits and gives
    // 0. An alignment of 5 is kept without a range check. "ja" and the number 2 set a flag, and a
    // flag always reads back as "Ja" or "Nein", whatever text was given.
    const struct
    {
        const char* what;
        std::function<CDefinitionRecord*()> make;
        const wchar_t* name;
        const wchar_t* value;
        const wchar_t* readBack;
    } cases[] = {
        {"size with a unit", [] { return new CFormular_Text; }, L"Schriftgröße", L"12pt", L"12"},
        {"alignment as a word", [] { return new CFormular_Text; }, L"Ausrichtung", L"Zentriert", L"0"},
        {"alignment out of range", [] { return new CFormular_Text; }, L"Ausrichtung", L"5", L"5"},
        {"thousands and comma", [] { return new CFormular_Text; }, L"x", L"1.234,5", L"1,23"},
        {"decimal comma", [] { return new CFormular_Linie; }, L"x", L"2,75", L"2,75"},
        {"decimal point", [] { return new CFormular_Linie; }, L"x", L"2.75", L"2,75"},
        {"width", [] { return new CFormular_Linie; }, L"Strichstärke", L"3 Punkte", L"3"},
        {"flag word", [] { return new CFormular_Linie; }, L"Rechteck", L"ja", L"Ja"},
        {"flag other word", [] { return new CFormular_Linie; }, L"Rechteck", L"vielleicht", L"Nein"},
        {"flag number", [] { return new CFormular_Text; }, L"fett", L"2", L"Ja"},
        {"height", [] { return new CFormular_Bitmap; }, L"Höhe", L"2,5", L"2,50"},
        {"file name kept", [] { return new CFormular_Bitmap; }, L"Dateiname", L"[x].bmp", L"[x].bmp"},
    };
    for (const auto& c : cases)
    {
        // Takes over the bare pointer from make at once, so the record is freed at the end of each
        // round.
        std::unique_ptr<CDefinitionRecord> pRecord(c.make());
        // The answer 1 means that the name is known. It says nothing about the value: "Zentriert"
        // and "vielleicht" are answered with 1 as well.
        EXPECT_EQ(pRecord->SetFieldText(c.name, c.value), 1) << c.what;
        EXPECT_EQ(pRecord->GetFieldText(c.name), CString(c.readBack)) << c.what;
    }
}

TEST_F(FormElementTest, TheDecimalCommaBecomesAPointBeforeTheNumberIsRead)
{
    CFormular_Text text;
    // The comma is replaced first, which gives "1.234.5". Reading stops at the second point, so
    // the result is 1.234 and not 1234.5: a point is never taken as a thousands separator.
    text.SetFieldText(L"x", L"1.234,5");
    EXPECT_DOUBLE_EQ(text.GetX(), 1.234);
    text.SetFieldText(L"y", L"2,75");
    EXPECT_DOUBLE_EQ(text.GetY(), 2.75);
    // The separator applies when the text is made, so the value stored before appears with a point
    // without being set again.
    g_Options.SetDezimaltrennzeichen(L".");
    EXPECT_EQ(text.GetFieldText(L"y"), CString(L"2.75"));
}

TEST_F(FormElementTest, NamesAreComparedExactly)
{
    CFormular_Text text;
    CFormular_Bitmap bitmap;
    bitmap.SetHoehe(2.5);
    text.SetX(1.5);
    // The field is "x". An unknown name gives the empty text and no error, so a wrong spelling
    // looks the same as an empty field.
    EXPECT_EQ(text.GetFieldText(L"X"), CString());
    EXPECT_EQ(bitmap.GetFieldText(L"Hohe"), CString()) << "the XML name is no display name";
    // The "Key" names and the note id can be read but not set; the answer 0 tells the caller that
    // nothing was taken.
    EXPECT_EQ(text.SetFieldText(L"Key Text", L"neu"), 0);
    EXPECT_EQ(text.SetFieldText(L"DataNoteId", L"5"), 0);
    text.SetText(L"Zeile");
    EXPECT_EQ(text.GetFieldText(L"Key Text"), CString(L"Zeile"));
    bitmap.SetDateiname(L"a.bmp");
    EXPECT_EQ(bitmap.GetFieldText(L"Key Dateiname"), CString(L"a.bmp"));
    // Without a note the id reads as "-", which keeps it apart from an unknown name and its empty
    // text.
    EXPECT_EQ(text.GetFieldText(L"DataNoteId"), CString(L"-"));
    EXPECT_EQ(text.GetFieldText(L"StoreVersion_Formular_Text"), CString());
}

TEST_F(FormElementTest, ReplacePlaceholdersReplacesOwnFieldsButNoFlag)
{
    CFormular_Text text;
    // The name itself contains a placeholder: the first pass puts "B [Schriftgröße]" into the line
    // and the second turns that into "B 10".
    text.SetBezeichnung(L"B [Schriftgröße]");
    text.SetSchriftgroesse(10);
    text.SetAusrichtung(1);
    // Set on purpose, so that "[fett]" staying in the text shows that flags are left out, and not
    // that the flag is empty.
    text.SetFett(1);
    CString line = L"[Bezeichnung] [Ausrichtung] [fett] [kursiv] [DataNoteId] [andere]";
    text.ReplacePlaceholders(line);
    EXPECT_EQ(line, CString(L"B 10 1 [fett] [kursiv] [DataNoteId] [andere]"))
        << "the second pass replaces what the first brought in";

    CFormular_Linie rule;
    rule.SetStrichstaerke(4);
    rule.SetRechteck(1);
    CString ruleText = L"[Strichstärke] [Rechteck] [x2]";
    rule.ReplacePlaceholders(ruleText);
    // The coordinate x2 was never set, yet it is replaced by its formatted 0 rather than left
    // standing.
    EXPECT_EQ(ruleText, CString(L"4 [Rechteck] 0,00"));

    CFormular_Bitmap bitmap;
    bitmap.SetNichtIsometrisch(1);
    bitmap.SetBreite(3);
    CString bitmapText = L"[nicht isometrisch] [Breite]";
    bitmap.ReplacePlaceholders(bitmapText);
    EXPECT_EQ(bitmapText, CString(L"[nicht isometrisch] 3,00"));
}

TEST_F(FormElementTest, EachElementShowsItsMenuWithCopyDeleteAndPaste)
{
    CFormular_Text text;
    CFormular_Linie line;
    CFormular_Bitmap bitmap;
    // The order counts as well: copy, delete and paste as they appear in the popup.
    const std::vector<UINT> expected{2001, 2000, 2003};
    EXPECT_EQ(PopupIds(text.GetContextMenu()), expected);
    EXPECT_EQ(PopupIds(line.GetContextMenu()), expected);
    EXPECT_EQ(PopupIds(bitmap.GetContextMenu()), expected);
    // Compares pointers: the element returns the shared menu itself and not a copy. Changing it
    // through one record would change it for every user of that menu.
    EXPECT_EQ(text.GetContextMenu(), GetSharedContextMenu(10515));
    EXPECT_EQ(line.GetContextMenu(), GetSharedContextMenu(10525));
    EXPECT_EQ(bitmap.GetContextMenu(), GetSharedContextMenu(10502));
    CMenu* pPopup = text.GetContextMenu()->GetSubMenu(0);
    CString label;
    pPopup->GetMenuString(2003, label, MF_BYCOMMAND);
    EXPECT_EQ(label, CString(L"&Einfügen"));
    EXPECT_EQ(pPopup->GetMenuState(2003, MF_BYCOMMAND) & MF_GRAYED, 0u);
}

TEST_F(FormElementTest, TheNewElementCommandsAreHandledAndDoNothing)
{
    CFormular_Linie line;
    // Both ends of the range belong to it. The ids 13002 and 13008 below lie just outside and are
    // answered with 0, meaning not handled.
    for (UINT id = 13003; id <= 13007; ++id)
    {
        EXPECT_EQ(line.OnCommand(id), 1) << id;
        // The update call is made without a command object, so the handler must not use that
        // pointer for these ids.
        EXPECT_EQ(line.OnUpdateCommand(id, nullptr), 1) << id;
    }
    EXPECT_EQ(line.OnCommand(13008), 0);
    EXPECT_EQ(line.OnCommand(13002), 0);
    EXPECT_EQ(line.OnUpdateCommand(2002, nullptr), 0);
}

TEST_F(FormElementTest, ElementsTakeTheFormElementKindsAsChildren)
{
    CFormular_Text text;
    CFormular_Linie line;
    CFormular_Bitmap bitmap;
    CKitLeaf other;
    // Every kind takes every other and itself, whichever is the parent. This is wider than
    // pasting, which inserts only a record of the target's own kind.
    for (CDefinitionRecord* pRecord : std::vector<CDefinitionRecord*>{&text, &line, &bitmap})
    {
        EXPECT_EQ(pRecord->CanContain(&text), 1);
        EXPECT_EQ(pRecord->CanContain(&line), 1);
        EXPECT_EQ(pRecord->CanContain(&bitmap), 1);
        EXPECT_EQ(pRecord->CanContain(&other), 0);
        // A null record is answered with 0, so callers need not check for it first.
        EXPECT_EQ(pRecord->CanContain(nullptr), 0);
    }
}

TEST_F(FormElementTest, TheClassConstantsAreTheElementsOwn)
{
    CFormular_Text text;
    CFormular_Linie line;
    CFormular_Bitmap bitmap;
    EXPECT_EQ(text.GetTypeName(), CString(L"Formular_Text"));
    EXPECT_EQ(line.GetHelpPage(), CString(L"FormCFormular_Linie.htm"));
    EXPECT_EQ(bitmap.GetClipboardFormat(), g_cfFormular_Bitmap);
    EXPECT_STREQ(text.GetFormViewClass()->m_lpszClassName, "CFormular_Text_Dialog");
    for (const wchar_t* name : {L"Formular_Text", L"Formular_Linie", L"Formular_Bitmap"})
    {
        // The factory returns a plain object that pMade owns; the cast below only borrows it and
        // gives null if the name made something that is no definition record.
        std::unique_ptr<CObject> pMade(CreateTreeObjectByTypeName(name));
        auto* pRecord = dynamic_cast<CDefinitionRecord*>(pMade.get());
        ASSERT_NE(pRecord, nullptr) << ToUTF8(CString(name));
        EXPECT_EQ(pRecord->GetTypeName(), CString(name));
        // Two separate numbers: this one is the layout the record writes, while the schema of its
        // runtime class below is 1.
        EXPECT_EQ(pRecord->GetStoreVersion(), 2);
        EXPECT_EQ(pRecord->GetRuntimeClass()->m_wSchema, 1u);
    }
    text.SetBezeichnung(L"Kopfzeile");
    EXPECT_EQ(text.GetDisplayName(), CString(L"Kopfzeile"));
}

TEST_F(FormElementTest, TheXmlExportCarriesTheListedFields)
{
    CFormular_Text text;
    text.SetText(L"Zeile");
    // The size is set but must not show up in the export, because "Schriftgröße" is not among the
    // listed fields. Listed fields appear even when they are empty or at their default, unlike in
    // the clipboard XML.
    text.SetSchriftgroesse(12);
    CRecordProcessingStandIn standIn;
    EXPECT_EQ(standIn.SendXmlExport(text),
              (std::vector<std::string>{"Begin Formular_Text", "Bezeichnung=", "Text=Zeile", "x=0,00",
                                        "y=0,00", "Schriftname=", "fett=Nein", "kursiv=Nein", "DataNoteId=-",
                                        "End Formular_Text"}));
}
