// The XML elements of the export field, the condition and the replace rule.
#include "ExportTestSupport.h"

#include <tinyxml.h>

#include <memory>
#include <string>

namespace
{
std::string Printed(CTreeEntry& record, const CString& elementName)
{
    TiXmlElement root("Root");
    EXPECT_EQ(record.SaveToXML(&root, elementName), 1);
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    root.FirstChildElement()->Accept(&printer);
    return printer.CStr();
}

// The record read from the element text; the document lives as long as the test needs it.
template <class T> std::unique_ptr<T> Read(const std::string& xml)
{
    TiXmlDocument document;
    document.Parse(xml.c_str());
    auto pRecord = std::make_unique<T>();
    EXPECT_EQ(pRecord->LoadFromXML(document.RootElement(), nullptr), 1) << xml;
    return pRecord;
}

using ExportXmlTest = ExportTest;

TEST_F(ExportXmlTest, ANewRecordWritesOnlyItsType)
{
    CExport_Feld field;
    EXPECT_EQ(Printed(field, L"Export_Feld"), "<Export_Feld TypeOf=\"Export_Feld\" />");
    CBedingung condition;
    EXPECT_EQ(Printed(condition, L"Bedingung"), "<Bedingung TypeOf=\"Bedingung\" />");
    CExport_Textaustausch rule;
    EXPECT_EQ(Printed(rule, L"Export_Textaustausch"),
              "<Export_Textaustausch TypeOf=\"Export_Textaustausch\" />");
}

TEST_F(ExportXmlTest, ReadingAnEmptyElementGivesTheDefaults)
{
    auto pField = Read<CExport_Feld>("<Export_Feld TypeOf=\"Export_Feld\" />");
    EXPECT_EQ(pField->GetExportieren(), 1);
    EXPECT_EQ(pField->GetAnzahlZeichen(), 30);
    EXPECT_EQ(pField->GetZeichenanzahlBegrenzen(), 0);
    auto pCondition = Read<CBedingung>("<Bedingung TypeOf=\"Bedingung\" />");
    EXPECT_EQ(pCondition->GetBeziehung(), CString(L"="));
    EXPECT_EQ(pCondition->GetWert(), CString());
    auto pRule = Read<CExport_Textaustausch>(
        "<Export_Textaustausch><suchen_nach>a</suchen_nach></Export_Textaustausch>");
    EXPECT_EQ(pRule->GetSuchenNach(), CString(L"a"));
    EXPECT_EQ(pRule->GetErsetzenMit(), CString());
}

TEST_F(ExportXmlTest, ExportierenIsWrittenOnlyWhenItIsNotOne)
{
    const struct
    {
        int value;
        const char* expected;
    } cases[] = {
        {0, "<F TypeOf=\"Export_Feld\" exportieren=\"N\" />"},
        {1, "<F TypeOf=\"Export_Feld\" />"},
        {2, "<F TypeOf=\"Export_Feld\" exportieren=\"Y\" />"},
    };
    for (const auto& c : cases)
    {
        CExport_Feld field;
        field.SetExportieren(c.value);
        EXPECT_EQ(Printed(field, L"F"), c.expected) << c.value;
    }
}

TEST_F(ExportXmlTest, ExportierenIsSetOnlyByY)
{
    const struct
    {
        const char* attribute;
        int expected;
    } cases[] = {{" exportieren=\"Y\"", 1}, {" exportieren=\"y\"", 0}, {" exportieren=\"1\"", 0},
                 {" exportieren=\"N\"", 0}, {" exportieren=\"\"", 1},  {"", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(Read<CExport_Feld>(std::string("<F") + c.attribute + " />")->GetExportieren(), c.expected)
            << c.attribute;
}

TEST_F(ExportXmlTest, TheLimitIsWrittenOnlyWhenItIsNotThirty)
{
    CExport_Feld field;
    field.SetAnzahlZeichen(12);
    field.SetZeichenanzahlBegrenzen(1);
    field.SetExportinhaltVorgeben(1);
    EXPECT_EQ(Printed(field, L"F"),
              "<F TypeOf=\"Export_Feld\" Zeichenanzahl_begrenzen=\"Y\" Anzahl_Zeichen=\"12\" "
              "Exportinhalt_vorgeben=\"Y\" />");
    EXPECT_EQ(Read<CExport_Feld>("<F Anzahl_Zeichen=\"12ab\" />")->GetAnzahlZeichen(), 12);
    EXPECT_EQ(Read<CExport_Feld>("<F Anzahl_Zeichen=\"ab\" />")->GetAnzahlZeichen(), 0);
    EXPECT_EQ(Read<CExport_Feld>("<F><Anzahl_Zeichen>5</Anzahl_Zeichen></F>")->GetAnzahlZeichen(), 30)
        << "never read from a child element";
}

TEST_F(ExportXmlTest, TheRelationIsWrittenOnlyWhenItIsNotEquals)
{
    CBedingung condition;
    condition.SetBeziehung(L"<>");
    EXPECT_EQ(Printed(condition, L"Bedingung"),
              "<Bedingung TypeOf=\"Bedingung\"><Beziehung>&amp;#60;&amp;#62;</Beziehung></Bedingung>");
    condition.SetBeziehung(L"=");
    condition.SetWert(L"abc");
    EXPECT_EQ(Printed(condition, L"Bedingung"),
              "<Bedingung TypeOf=\"Bedingung\"><Wert>abc</Wert></Bedingung>");

    auto pRead = Read<CBedingung>("<Bedingung><Beziehung>&gt;</Beziehung><Wert>x</Wert></Bedingung>");
    EXPECT_EQ(pRead->GetBeziehung(), CString(L">"));
    EXPECT_EQ(pRead->GetWert(), CString(L"x"));
    EXPECT_EQ(Read<CBedingung>("<Bedingung><Beziehung /></Bedingung>")->GetBeziehung(), CString())
        << "an element without text is an empty relation";
    EXPECT_EQ(Read<CBedingung>("<Bedingung Beziehung=\"&lt;\" />")->GetBeziehung(), CString(L"="))
        << "never read from an attribute";
}

TEST_F(ExportXmlTest, AFieldWritesItsConditionsThenItsRules)
{
    std::unique_ptr<CExport_Feld> pField(NewField(L"Name"));
    pField->SetExportname(L"Kunde");
    pField->SetExporttext(L"fest");
    AddChild(*pField, L"Export Textaustausch", NewRule(L"a", L"b"));
    AddChild(*pField, L"Bedingung", NewCondition(L"=", L"1"));
    AddChild(*pField, L"Bedingung", NewCondition(L"=", L"2"));
    const std::string xml = Printed(*pField, L"Export_Feld");
    EXPECT_EQ(xml,
              "<Export_Feld TypeOf=\"Export_Feld\"><Feldname>Name</Feldname><Exportname>Kunde</Exportname>"
              "<Exporttext>fest</Exporttext>"
              "<Bedingung TypeOf=\"Bedingung\"><Wert>1</Wert></Bedingung>"
              "<Bedingung TypeOf=\"Bedingung\"><Wert>2</Wert></Bedingung>"
              "<Export_Textaustausch TypeOf=\"Export_Textaustausch\"><suchen_nach>a</suchen_nach>"
              "<ersetzen_mit>b</ersetzen_mit></Export_Textaustausch></Export_Feld>");

    auto pRead = Read<CExport_Feld>(xml);
    EXPECT_EQ(pRead->GetFeldname(), CString(L"Name"));
    EXPECT_EQ(pRead->GetExporttext(), CString(L"fest"));
    ASSERT_NE(pRead->GetBedingungen(), nullptr);
    EXPECT_EQ(pRead->GetBedingungen()->GetSize(), 2);
    ASSERT_NE(pRead->GetTextaustausch(), nullptr);
    EXPECT_EQ(pRead->GetTextaustausch()->GetSize(), 1);
    EXPECT_EQ(Printed(*pRead, L"Export_Feld"), xml);
}
} // namespace
