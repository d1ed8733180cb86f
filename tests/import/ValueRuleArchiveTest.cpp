// The value rules' stored images and XML against the golden files of tests/data/import/
// (make_import_golden.py there), and the field that holds them.
#include "ImportTestSupport.h"
#include "support/core/RecordXml.h"

#include "../model/ArchiveFiles.h"

#include "import/Importfelderganzung.h"
#include "import/Nummernkreis.h"
#include "import/Suchtext.h"
#include "import/Vorzeichen.h"
#include "model/DataNote.h"
#include "platform/Exceptions.h"

#include <tinyxml.h>

#include <memory>
#include <string>

namespace
{
// Every rule's element is named after the base class.
std::string Printed(CTreeEntry& rule)
{
    return PrintedElement(rule, L"Importfelderganzung");
}

// Give each note to one record only, through SetDataNote, and don't delete it afterwards.
CDataNote* NewNote(int id)
{
    auto* pNote = new CDataNote; // the record's
    pNote->SetObjectTyp(L"DataNote");
    pNote->SetId(id);
    return pNote;
}

// Used for both the stored image and the XML text, so a change to any value here must be matched
// in nummernkreis_v1.bin and in the expected XML.
std::unique_ptr<CNummernkreis> SampleNummernkreis()
{
    auto pRule = std::make_unique<CNummernkreis>();
    pRule->SetBezeichnung(L"Rechnungsnummer");
    pRule->SetSpaltenname(L"Betreff");
    pRule->SetSpalte(2);
    pRule->SetMinNummer(4000);
    pRule->SetMaxNummer(4999);
    // Both flags are the opposite of their values on creation, 1 for the number and 0 for the
    // text; otherwise the XML would leave them out.
    pRule->SetNummerUebernehmen(0);
    pRule->SetTextUebernehmen(1);
    pRule->SetWert(L"gefunden");
    pRule->SetAlternativtext(L"keine");
    return pRule;
}

// As with the number range, the two flags are turned round from their values on creation so that
// both appear in the XML.
std::unique_ptr<CSuchtext> SampleSuchtext()
{
    auto pRule = std::make_unique<CSuchtext>();
    pRule->SetBezeichnung(L"Storno");
    pRule->SetSpaltenname(L"Text");
    pRule->SetSpalte(3);
    pRule->SetSuchtext(L"STORNO");
    pRule->SetGesuchtenTextUebernehmen(0);
    pRule->SetAnderenTextUebernehmen(1);
    pRule->SetWert(L"ja");
    pRule->SetAlternativtext(L"nein");
    return pRule;
}

// Only the flags of the positive side are changed. Those of the negative side keep their values on
// creation and so don't appear in the expected XML.
std::unique_ptr<CVorzeichen> SampleVorzeichen()
{
    auto pRule = std::make_unique<CVorzeichen>();
    pRule->SetBezeichnung(L"Soll/Haben");
    pRule->SetSpaltenname(L"Betrag");
    pRule->SetSpalte(4);
    pRule->SetFesterWertPositiv(1);
    pRule->SetGroesserwert(L"H");
    pRule->SetBetragPositiv(0);
    pRule->SetKleinerwert(L"S");
    return pRule;
}

using ValueRuleArchiveTest = ImportTest;

TEST_F(ValueRuleArchiveTest, EachRuleWritesItsNoteOnceAndThenAsAReference)
{
    // The last row is the base class itself, left at its values on creation, so its part of the
    // layout is checked without a derived rule around it.
    const struct
    {
        const char* golden;
        std::unique_ptr<CDefinitionRecord> pRule;
    } cases[] = {
        {"nummernkreis_v1.bin", SampleNummernkreis()},
        {"suchtext_v1.bin", SampleSuchtext()},
        {"vorzeichen_v1.bin", SampleVorzeichen()},
        {"importfelderganzung_v1.bin", std::make_unique<CImportfelderganzung>()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.golden);
        // The id is part of the stored bytes: with another number than 5 the image would no longer
        // match the golden file.
        c.pRule->SetDataNote(NewNote(5));
        EXPECT_EQ(Image(*c.pRule), ImportGolden(c.golden));
        // Creates an object of the same class as the row's rule, so one loop can serve all four
        // classes. The unique_ptr owns it, and the cast below holds because each class here is a
        // CDefinitionRecord.
        std::unique_ptr<CObject> pRead(c.pRule->GetRuntimeClass()->CreateObject());
        auto* pReadRule = static_cast<CDefinitionRecord*>(pRead.get());
        ReadInto(*pReadRule, ImportGolden(c.golden));
        ASSERT_NE(pReadRule->GetDataNote(), nullptr);
        EXPECT_EQ(pReadRule->GetDataNote()->GetId(), 5);
        EXPECT_EQ(Printed(*pReadRule), Printed(*c.pRule)) << "the fields read back";
        // Saving what was read must give the same bytes again, which also covers anything the XML
        // comparison above doesn't show.
        EXPECT_EQ(Image(*pReadRule), ImportGolden(c.golden));
        EXPECT_EQ(pReadRule->GetStoreVersion(), 1);
        EXPECT_EQ(pReadRule->GetCurrentVersion(), 1);
    }
}

TEST_F(ValueRuleArchiveTest, AnUnknownLayoutOrBasePartThrowsAndNoOtherStoreVersionIsTaken)
{
    // One file has an unknown version in the rule's own layout, the other in the part of its base
    // class. Both must be refused, so each part checks its version for itself.
    for (const char* golden : {"nummernkreis_v2.bin", "nummernkreis_base_v2.bin"})
    {
        CNummernkreis rule;
        bool thrown = false;
        try
        {
            ReadInto(rule, ImportGolden(golden));
        }
        catch (CArchiveException* e)
        {
            // An archive exception with another cause, such as a file that ends too early, leaves
            // this false and fails the test.
            thrown = e->m_cause == CArchiveException::badSchema;
            e->Delete();
        }
        EXPECT_TRUE(thrown) << golden;
    }
    CNummernkreis numbers;
    CSuchtext search;
    CVorzeichen sign;
    CImportfelderganzung bare;
    for (CDefinitionRecord* pRule :
         {static_cast<CDefinitionRecord*>(&numbers), static_cast<CDefinitionRecord*>(&search),
          static_cast<CDefinitionRecord*>(&sign), static_cast<CDefinitionRecord*>(&bare)})
    {
        // The values lie on both sides of 1, the one version there is. A refused version returns 0
        // and leaves the stored one as it was.
        for (const int version : {0, 2, -1})
            EXPECT_EQ(pRule->SetStoreVersion(version), 0) << version;
        EXPECT_EQ(pRule->GetStoreVersion(), 1);
    }
}

TEST_F(ValueRuleArchiveTest, AFieldOfLayoutFiveWithOneRuleOfEachKindIsKeptAsItWasRead)
{
    // Created before the read and alive until the last line, so reading and saving both run under
    // it. The final comparison needs the field to be saved in the layout it was read from.
    NoUpdateModeScope keep(TRUE);
    CImport_Feld field;
    ReadInto(field, ImportGolden("field_v5_rules.bin"));
    ASSERT_EQ(Count(field.GetImportfelderganzungen()), 3);
    const CObArray& rules = *field.GetImportfelderganzungen();
    // The order of the rules is part of the stored field. The cast to CSuchtext further down
    // relies on the second one being of that class.
    EXPECT_TRUE(rules[0]->IsKindOf(RUNTIME_CLASS(CNummernkreis)));
    EXPECT_TRUE(rules[1]->IsKindOf(RUNTIME_CLASS(CSuchtext)));
    EXPECT_TRUE(rules[2]->IsKindOf(RUNTIME_CLASS(CVorzeichen)));
    for (INT_PTR i = 0; i < rules.GetSize(); ++i)
    {
        auto* pRule = static_cast<CTreeEntry*>(rules[i]);
        EXPECT_EQ(pRule->GetParent(), &field);
        ASSERT_NE(pRule->GetDataNote(), nullptr);
        // The notes are numbered in the order of the rules, 11 to 13, so a note attached to the
        // wrong rule would show.
        EXPECT_EQ(pRule->GetDataNote()->GetId(), 11 + i);
    }
    EXPECT_EQ(static_cast<CSuchtext*>(rules[1])->GetSuchtext(), CString(L"STORNO"));
    EXPECT_EQ(Image(field), ImportGolden("field_v5_rules.bin"));
}

// Since the element name is the same for all rules, TypeOf is the only thing here that tells them
// apart.
TEST_F(ValueRuleArchiveTest, RulesAtTheirValuesOnCreationWriteOnlyTheirType)
{
    CNummernkreis numbers;
    EXPECT_EQ(Printed(numbers), "<Importfelderganzung TypeOf=\"Nummernkreis\" />");
    CSuchtext search;
    EXPECT_EQ(Printed(search), "<Importfelderganzung TypeOf=\"Suchtext\" />");
    CVorzeichen sign;
    EXPECT_EQ(Printed(sign), "<Importfelderganzung TypeOf=\"Vorzeichen\" />");
    CImportfelderganzung bare;
    EXPECT_EQ(Printed(bare), "<Importfelderganzung TypeOf=\"Importfelderganzung\" />");
    EXPECT_EQ(Printed(*ReadElement<CNummernkreis>(Printed(numbers))), Printed(numbers));
}

TEST_F(ValueRuleArchiveTest, RulesWriteTheirFieldsAndFlagsByTheirValueOnCreation)
{
    EXPECT_EQ(
        Printed(*SampleNummernkreis()),
        "<Importfelderganzung TypeOf=\"Nummernkreis\" Spalte_in_Textdatei=\"2\" min_Nummer=\"4000\" "
        "max_Nummer=\"4999\" Nummer_ubernehmen=\"N\" Text_ubernehmen=\"Y\"><Bezeichnung>Rechnungsnummer"
        "</Bezeichnung><Spaltenname_in_Textdatei>Betreff</Spaltenname_in_Textdatei><Wert>gefunden</Wert>"
        "<Alternativtext>keine</Alternativtext></Importfelderganzung>");
    EXPECT_EQ(
        Printed(*SampleSuchtext()),
        "<Importfelderganzung TypeOf=\"Suchtext\" Spalte_in_Textdatei=\"3\" gesuchten_Text_ubernehmen=\"N\" "
        "anderen_Text_ubernehmen=\"Y\"><Bezeichnung>Storno</Bezeichnung><Spaltenname_in_Textdatei>Text"
        "</Spaltenname_in_Textdatei><Suchtext_>STORNO</Suchtext_><Wert>ja</Wert><Alternativtext>nein"
        "</Alternativtext></Importfelderganzung>");
    EXPECT_EQ(Printed(*SampleVorzeichen()),
              "<Importfelderganzung TypeOf=\"Vorzeichen\" Spalte_in_Textdatei=\"4\" fester_Wert_=\"Y\" "
              "Betrag_=\"N\"><Bezeichnung>Soll/Haben</Bezeichnung><Spaltenname_in_Textdatei>Betrag"
              "</Spaltenname_in_Textdatei><Groesserwert>H</Groesserwert><Kleinerwert>S</Kleinerwert>"
              "</Importfelderganzung>");
    // A flag of 2 differs from the 1 on creation, so it is written, and as "Y" because it isn't 0.
    // Reading that gives 1, not 2.
    CNummernkreis two;
    two.SetNummerUebernehmen(2);
    EXPECT_EQ(Printed(two), "<Importfelderganzung TypeOf=\"Nummernkreis\" Nummer_ubernehmen=\"Y\" />");
}

TEST_F(ValueRuleArchiveTest, FlagsReadYExactlyAndMissingOrEmptyGiveTheValueOnCreation)
{
    // "y" isn't "Y" and gives 0, while the empty attribute falls back to 1, the value on creation.
    // The number is read up to the first character that doesn't fit, so "-5x" gives -5.
    auto pRule = ReadElement<CNummernkreis>("<R Text_ubernehmen=\"y\" Nummer_ubernehmen=\"\" min_Nummer=\"-5x\" />");
    EXPECT_EQ(pRule->GetTextUebernehmen(), 0);
    EXPECT_EQ(pRule->GetNummerUebernehmen(), 1);
    EXPECT_EQ(pRule->GetMinNummer(), -5);
    // Sets both flags against their values on creation, so a reader that ignored the attributes
    // would fail here.
    auto pYes = ReadElement<CNummernkreis>("<R Text_ubernehmen=\"Y\" Nummer_ubernehmen=\"N\" />");
    EXPECT_EQ(pYes->GetTextUebernehmen(), 1);
    EXPECT_EQ(pYes->GetNummerUebernehmen(), 0);
    // A trailing underscore is all that separates the two sides: "Betrag_" belongs to the positive
    // flag, "fester_Wert" without one to the negative. The negative amount flag isn't given and
    // keeps its 1.
    auto pSign = ReadElement<CVorzeichen>("<R Betrag_=\"N\" fester_Wert=\"Y\"><Kleinerwert>minus</Kleinerwert></R>");
    EXPECT_EQ(pSign->GetBetragPositiv(), 0);
    EXPECT_EQ(pSign->GetBetragNegativ(), 1);
    EXPECT_EQ(pSign->GetFesterWertNegativ(), 1);
    EXPECT_EQ(pSign->GetKleinerwert(), CString(L"minus"));
}
} // namespace
