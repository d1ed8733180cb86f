// The requests of the record-processing component, sent by its stand-in: the XML export
// through the kit, a class's own answer, the enabled answer, and the requests' own values.
#include "KitTree.h"

#include "forms/RecordProcessingRequests.h"
#include "model/UpWalkVisitors.h"

#include <set>
#include <string>

TEST_F(KitTest, TheXmlExportWritesEveryFieldNameThenTheChildrenNested)
{
    std::unique_ptr<CKitContainer> pContainer = GoldenContainer();
    CRecordProcessingStandIn standIn;
    // DataNoteId closes the fields of each record, before its children begin, and is a dash where
    // there is no note. Decimals have two places and a comma, flags read Ja or Nein, and a leaf's
    // "Anzahl Zeichen" is missing because it is not among its field names.
    EXPECT_EQ(standIn.SendXmlExport(*pContainer),
              (std::vector<std::string>{"Begin WebUsers",
                                        "Bezeichnung=Gruppe",
                                        "Schriftgröße Überschrift=16,25",
                                        "Anzahl=3",
                                        "Warten nach Programmausführung=Nein",
                                        "DataNoteId=1",
                                        "Begin WebUser",
                                        "Bezeichnung=A",
                                        "Höhe=2,50",
                                        "fett=Nein",
                                        "DataNoteId=-",
                                        "End WebUser",
                                        "Begin WebUsers",
                                        "Bezeichnung=",
                                        "Schriftgröße Überschrift=14,00",
                                        "Anzahl=0",
                                        "Warten nach Programmausführung=Ja",
                                        "DataNoteId=-",
                                        "End WebUsers",
                                        "Begin WebUser",
                                        "Bezeichnung=",
                                        "Höhe=2,50",
                                        "fett=Ja",
                                        "DataNoteId=-",
                                        "End WebUser",
                                        "End WebUsers"}));
}

TEST_F(KitTest, ARequestThatIsNotEnabledReachesNoClassAnswer)
{
    std::unique_ptr<CKitContainer> pContainer = GoldenContainer();
    CRecordProcessingStandIn standIn;
    standIn.enabled = 0;
    EXPECT_TRUE(standIn.SendXmlExport(*pContainer).empty());
    CRecordingCanvas canvas;
    // The send still reports 1 although nothing was drawn, so its result does not tell whether a
    // record reacted.
    EXPECT_EQ(standIn.SendDraw(*pContainer, canvas), 1);
    EXPECT_TRUE(canvas.calls.empty());

    standIn.enabled = 1;
    EXPECT_EQ(standIn.SendDraw(*pContainer, canvas), 1);
    ASSERT_EQ(canvas.calls.size(), 2u) << "the draw request passes the container to both leaves";
    EXPECT_EQ(canvas.calls[0].text, CString(L"A"));
}

TEST_F(KitTest, EveryRequestHasATypeNumberOfItsOwn)
{
    // A set drops duplicates, so a number used twice would bring the size below 8. It is also
    // sorted, so the first entry is the smallest and its lower bound holds for the others too.
    const std::set<int> numbers{
        CDrawFormularelement::ClassTypeNumber(), CGetLayouteinstellungen::ClassTypeNumber(),
        CExportZeile::ClassTypeNumber(),         CCheck_Bedingung::ClassTypeNumber(),
        CExportBeimSpeichern::ClassTypeNumber(), CFormularlayoutLookup::ClassTypeNumber(),
        CXMLExport::ClassTypeNumber(),           CToTopPropertyValue::ClassTypeNumber()};
    EXPECT_EQ(numbers.size(), 8u);
    EXPECT_GT(*numbers.begin(), 1000);
}

TEST_F(KitTest, RecordsThatDoNotAnswerLeaveTheSendersValues)
{
    std::unique_ptr<CKitContainer> pContainer = GoldenContainer();
    CRecordProcessingStandIn standIn;
    // The same seven values a new CLayouteinstellungen has, from start Y to line spacing; the
    // first and the last are compared below.
    const LayoutSettingsValues start{5.0, 3.0, 2.0, 2.0, 0.5, 0.1, 0.2};
    const LayoutSettingsValues back = standIn.SendLayoutSettings(*pContainer, start);
    EXPECT_DOUBLE_EQ(back.startY, 5.0);
    EXPECT_DOUBLE_EQ(back.zeilenabstand, 0.2);
    EXPECT_EQ(standIn.SendCheckCondition(*pContainer, pContainer.get()), 1) << "the result starts at 1";
    const ExportRowResult row = standIn.SendExportRow(*pContainer, pContainer.get(), L";", 0);
    EXPECT_TRUE(row.bytes.empty());
    EXPECT_EQ(row.firstColumn, 1);
    EXPECT_EQ(standIn.SendLayoutLookup(*pContainer, L"Rechnung"), nullptr);
    // Has no result to compare: the call only has to come back without failing.
    standIn.SendExportOnSave(*pContainer);
}

TEST(RecordProcessingRequests, CarryWhatTheSenderAndTheRecordsPutIn)
{
    CCheck_Bedingung check;
    EXPECT_EQ(check.GetResult(), 1);
    EXPECT_EQ(check.IsEnabled(), 1);
    check.SetFieldName(L"Feld");
    check.SetResult(0);
    EXPECT_EQ(check.GetFieldName(), CString(L"Feld"));
    EXPECT_EQ(check.GetResult(), 0);
    check.SetEnabled(0);
    EXPECT_EQ(check.IsEnabled(), 0);

    CExportZeile row;
    EXPECT_EQ(row.IsFirstColumn(), 1);
    row.SetFirstColumn(0);
    row.SetTrennzeichen(L"\t");
    row.SetAnfuehrungsstriche(1);
    EXPECT_EQ(row.IsFirstColumn(), 0);
    EXPECT_EQ(row.GetTrennzeichen(), CString(L"\t"));
    EXPECT_EQ(row.GetAnfuehrungsstriche(), 1);

    CFormularlayoutLookup lookup;
    // The lookup hands back the address it was given, and a later find replaces an earlier one.
    CRecordProcessingRoot first;
    CRecordProcessingRoot second;
    lookup.Found(&first);
    lookup.Found(&second);
    EXPECT_EQ(lookup.GetFound(), &second);
}

TEST_F(KitTreeTest, UpwardRequestsFromTheRecordsReachTheRoot)
{
    CToTopPropertyValue value;
    value.SetPropertyName(L"Kunde");
    // Neither the leaf nor its container answers to "Kunde", so the request climbs to the root,
    // which notes its type number.
    m_pEins->AcceptToTop(&value);
    ASSERT_EQ(m_Project.Root().upwardRequests.size(), 1u);
    EXPECT_EQ(m_Project.Root().upwardRequests[0], CToTopPropertyValue::ClassTypeNumber());

    CToTopPropertyValue own;
    own.SetPropertyName(L"Bezeichnung");
    m_pEins->AcceptToTop(&own);
    EXPECT_EQ(own.GetValue(), CString(L"eins")) << "the record's own field answers first";
    // Still the 1 from the first request: the leaf's answer ended the walk before the root.
    EXPECT_EQ(m_Project.Root().upwardRequests.size(), 1u);
}
