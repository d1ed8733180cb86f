// Whole export files as the component's stand-in writes them through the export fields
// under its test container, against tests/data/export/rows_*.bin (made by
// tests/data/export/make_export_golden.py), and its answers to the requests that export
// records send up.
#include "ExportTestSupport.h"

#include "platform/Arrays.h"

#include <memory>

namespace
{
class ExportStandInTest : public ExportProjectTest
{
protected:
    ExportStandInTest()
    {
        // The list type is spelled out because make_unique cannot deduce it from braces. The
        // values are chosen to be awkward in a separated file: a semicolon inside a text, a comma,
        // a line break and an empty cell.
        m_Entries.push_back(
            std::make_unique<CExportedEntry>(std::initializer_list<std::pair<const CString, CString>>{
                {L"A", L"a1"}, {L"B", L"Müller; Hans"}, {L"C", L"1,5"}}));
        m_Entries.push_back(
            std::make_unique<CExportedEntry>(std::initializer_list<std::pair<const CString, CString>>{
                {L"A", L"a2"}, {L"B", L"x\r\ny"}, {L"C", L""}}));
        for (const auto& pEntry : m_Entries)
            m_StandIn.entries.push_back(pEntry.get());
    }

    std::vector<std::unique_ptr<CExportedEntry>> m_Entries;
};

TEST_F(ExportStandInTest, WritesTheHeaderAndTheRowsOfTheExportedFields)
{
    // The 0 keeps the field in the container but out of the output, so only B and C become
    // columns.
    AddField(L"A", 0);
    AddField(L"B");
    AddField(L"C");
    EXPECT_EQ(m_StandIn.WriteExport(*m_pContainer, L";", 0), ExportGolden("rows_b_c.bin"));
}

TEST_F(ExportStandInTest, TheConditionsOfAFieldThatIsNotExportedStillFilter)
{
    CExport_Feld* pA = AddField(L"A", 0);
    AddChild(*pA, L"Bedingung", NewCondition(L"<>", L"weg"));
    AddField(L"B");
    AddField(L"C");
    CExportedEntry dropped{{L"A", L"weg"}, {L"B", L"nicht"}, {L"C", L"da"}};
    // The extra record goes between the other two, and its A is exactly the value the condition
    // excludes. The result must equal the file written without it, so the condition works although
    // A is not a column.
    m_StandIn.entries.insert(m_StandIn.entries.begin() + 1, &dropped);
    EXPECT_EQ(m_StandIn.WriteExport(*m_pContainer, L";", 0), ExportGolden("rows_b_c.bin"));
}

TEST_F(ExportStandInTest, QuotedCellsDoubleTheirQuotes)
{
    // Inside a quoted cell each quote is written twice, so this text becomes "Sag ""Hallo"";
    // bitte" with its semicolon kept as content.
    CExportedEntry first{{L"B", L"Sag \"Hallo\"; bitte"}, {L"C", L""}};
    CExportedEntry second{{L"B", L"1,5"}, {L"C", L"x"}};
    m_StandIn.entries = {&first, &second};
    AddField(L"B");
    // Only the export name carries quotes; the records are still asked for their text under C.
    AddField(L"C")->SetExportname(L"C \"neu\"");
    const Bytes written = m_StandIn.WriteExport(*m_pContainer, L";", 1);
    EXPECT_EQ(written, ExportGolden("rows_quoted.bin"));
}

TEST_F(ExportStandInTest, AnswersTheRowRequestWithItsRowLoop)
{
    AddField(L"A", 0);
    CExport_Feld* pB = AddField(L"B");
    AddField(L"C");
    const Bytes rows = StoreBytes(
        [&](CArchive& ar)
        {
            CDoExport request;
            request.SetArchive(&ar);
            request.SetTrennzeichen(L";");
            // The request starts at a field and climbs to the container, which writes the rows
            // into the request's archive. The archive must be set before it is sent.
            pB->SendToAncestors(&request);
        });
    const Bytes file = ExportGolden("rows_b_c.bin");
    // The request gives rows without a header, so the header is cut from the expected file: "B;C"
    // and its line end are 5 units, or 10 bytes.
    const size_t header = Utf16Le(u"B;C\r\n").size();
    EXPECT_EQ(rows, Bytes(file.begin() + static_cast<std::ptrdiff_t>(header), file.end()));
}

TEST_F(ExportStandInTest, AnswersTheCaptionsAndAddsTheFieldsTheTestGives)
{
    CExport_Feld* pField = AddField(L"B");
    m_StandIn.extra1Text = L"Erstes";
    m_StandIn.extra3Text = L"Drittes";
    CGetExportExtraoption captions;
    pField->SendToAncestors(&captions);
    EXPECT_EQ(captions.GetExtra1Text(), CString(L"Erstes"));
    EXPECT_EQ(captions.GetExtra2Text(), CString());
    EXPECT_EQ(captions.GetExtra3Text(), CString(L"Drittes"));

    m_StandIn.addedFieldNames = {L"Name", L"Ort"};
    CObArray fields;
    CExport_AddExportfield add;
    add.SetFieldList(&fields);
    pField->SendToAncestors(&add);
    // Stopping here on a wrong count protects the access to index 1 below.
    ASSERT_EQ(fields.GetSize(), 2);
    auto* pAdded = DYNAMIC_DOWNCAST(CExport_Feld, fields.GetAt(1));
    ASSERT_NE(pAdded, nullptr);
    EXPECT_EQ(pAdded->GetFeldname(), CString(L"Ort"));
    // A CObArray does not delete the objects it points to, so the test has to free the added
    // fields itself.
    for (INT_PTR i = 0; i < fields.GetSize(); ++i)
        delete fields.GetAt(i);
}

// No export stands between the field and the root here, so nobody fills in the request. Its name
// stays empty and its separator 0, and the root's record of requests shows that it travelled all
// the way up.
TEST_F(ExportStandInTest, AFileInfoRequestReachesTheRootUnanswered)
{
    CExport_Feld* pField = AddField(L"B");
    CDateiInfo info;
    EXPECT_EQ(info.GetTrennzeichen(), 0);
    pField->SendToAncestors(&info);
    EXPECT_EQ(info.GetDateiname(), CString());
    EXPECT_EQ(info.GetTrennzeichen(), 0);
    ASSERT_FALSE(m_Project.Root().upwardRequests.empty());
    EXPECT_EQ(m_Project.Root().upwardRequests.back(), CDateiInfo::ClassTypeNumber());
}
} // namespace
