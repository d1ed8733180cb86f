// The report preview record: a new preview, its fields and placeholders, its stored
// images (tests/data/reports/bericht_vorschau_*.bin, written by
// tests/data/reports/make_preview_golden.py byte by byte), its XML, and the class facts.
#include "CStringPrinting.h"
#include "PreviewTestSupport.h"

#include "../model/FakeTreeControl.h"

#include "../model/ArchiveFiles.h"
#include "model/ObjectFactory.h"
#include "model/RecordRequests.h"
#include "platform/Exceptions.h"
#include "shell/ApplicationImageIndexes.h"

#include <tinyxml.h>

#include <memory>

namespace
{
// SaveToXML adds the element below the given parent, so a throwaway root is needed. Only its first
// child is printed, and stream printing leaves out line breaks and indentation so that the result
// compares as one literal.
std::string Printed(CBericht_Vorschau& record, const CString& elementName)
{
    TiXmlElement root("Root");
    EXPECT_EQ(record.SaveToXML(&root, elementName), 1);
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    root.FirstChildElement()->Accept(&printer);
    return printer.CStr();
}

TEST_F(PreviewTest, ANewPreviewIsNamedAndEmpty)
{
    CBericht_Vorschau preview;
    EXPECT_EQ(preview.GetDisplayName(), CString(L"Bericht Vorschau"));
    EXPECT_EQ(preview.GetName(), CString(L"Bericht Vorschau"));
    EXPECT_EQ(preview.GetDataNote(), nullptr);
    // The report exists from the start, but its entry list is null rather than empty until
    // something is added. Code that walks the entries has to check for that.
    ASSERT_NE(preview.GetReport(), nullptr);
    EXPECT_EQ(preview.GetReport()->GetEntries(), nullptr);
    EXPECT_EQ(preview.GetPreviewLines().GetSize(), 0);
    EXPECT_EQ(preview.GetSecondText(), CString());
}

TEST_F(PreviewTest, FieldsFollowTheReportsPagesAndTheNote)
{
    CBericht_Vorschau preview;
    const struct
    {
        const wchar_t* name;
        const wchar_t* text;
    } fields[] = {
        {L"Seite", L"0"},
        {L"Seiten", L"1"},
        {L"DataNoteId", L"-"},
        {L"CurrentVersion_Bericht_Vorschau", L""},
        {L"StoreVersion_Bericht_Vorschau", L""},
        {L"Name", L""},
    };
    for (const auto& field : fields)
        EXPECT_EQ(preview.GetFieldText(field.name), CString(field.text)) << ToUTF8(field.name);

    // The same preview is asked again after the changes, so the texts must come from the report
    // and the note at the time of the call and not from a stored copy.
    preview.GetReport()->SetPageToDraw(2);
    preview.GetReport()->SetTotalPages(5);
    preview.SetDataNote(NoteWithId(9));
    EXPECT_EQ(preview.GetFieldText(L"Seite"), CString(L"2"));
    EXPECT_EQ(preview.GetFieldText(L"Seiten"), CString(L"5"));
    EXPECT_EQ(preview.GetFieldText(L"DataNoteId"), CString(L"9"));

    CStringArray names;
    preview.GetFieldNames(names);
    // The list holds exactly the names that GetFieldText answers, in the order in which the XML
    // export writes them.
    ASSERT_EQ(names.GetSize(), 3);
    EXPECT_EQ(names[0], CString(L"Seite"));
    EXPECT_EQ(names[1], CString(L"Seiten"));
    EXPECT_EQ(names[2], CString(L"DataNoteId"));
}

TEST_F(PreviewTest, SettingAFieldChangesNothing)
{
    CBericht_Vorschau preview;
    for (const wchar_t* name : {L"Seite", L"Seiten", L"DataNoteId", L"StoreVersion_Bericht_Vorschau",
                                L"CurrentVersion_Bericht_Vorschau", L"Name"})
        EXPECT_EQ(preview.SetFieldText(name, L"1"), 0) << ToUTF8(name);
    EXPECT_EQ(preview.GetFieldText(L"Seite"), CString(L"0"));
    // The image starts with the store version, low byte first, so its first byte shows whether
    // setting StoreVersion_Bericht_Vorschau got through.
    EXPECT_EQ(Image(preview)[0], 4) << "the store version stays 4";
}

TEST_F(PreviewTest, PlaceholdersTakeThePageAndThePages)
{
    CBericht_Vorschau preview;
    preview.GetReport()->SetPageToDraw(2);
    preview.GetReport()->SetTotalPages(5);
    // Each placeholder is replaced wherever it occurs, here twice and in both orders. [Datum] is
    // no field of the preview and has to stay as it is, brackets included.
    CString text = L"[Seite] von [Seiten], [Seiten]/[Seite] [Datum]";
    preview.ReplacePlaceholders(text);
    EXPECT_EQ(text, CString(L"2 von 5, 5/2 [Datum]"));
}

TEST_F(PreviewTest, Layout1IsTheVersionAloneAndLayout4TheVersionAndTheNote)
{
    CBericht_Vorschau record;
    record.SetDataNote(NoteWithId(1));
    EXPECT_EQ(Image(record), ReportGolden("bericht_vorschau_v4.bin"));

    // With the mode on, a record is written back in the layout it was read from, so layout 1 can
    // be seen in the image.
    NoUpdateModeScope keep(TRUE);
    CBericht_Vorschau v1;
    // Set before the read so that a null note afterwards proves that reading cleared it, not that
    // it was never there.
    v1.SetDataNote(NoteWithId(3));
    ReadInto(v1, ReportGolden("bericht_vorschau_v1.bin"));
    EXPECT_EQ(v1.GetDataNote(), nullptr) << "layout 1 has no note";
    // The whole image is the version 1 as four bytes, low byte first; nothing follows it in this
    // layout.
    EXPECT_EQ(Image(v1), (Bytes{0x01, 0x00, 0x00, 0x00}));
}

TEST_F(PreviewTest, Layouts2And3ReadTheNoteAndDropTheName)
{
    for (const char* golden : {"bericht_vorschau_v2.bin", "bericht_vorschau_v3.bin"})
    {
        // With the mode off, both old layouts are written as layout 4, so one golden file serves
        // for both rounds.
        NoUpdateModeScope upgrade(FALSE);
        CBericht_Vorschau read;
        // A name that is neither the default nor wanted afterwards: it shows that reading resets
        // the name instead of leaving the earlier one.
        read.SetName(L"vorher");
        ReadInto(read, ReportGolden(golden));
        ASSERT_NE(read.GetDataNote(), nullptr) << golden;
        EXPECT_EQ(read.GetDataNote()->GetId(), 1) << golden;
        EXPECT_EQ(read.GetName(), CString(L"Bericht Vorschau")) << golden;
        EXPECT_EQ(Image(read), ReportGolden("bericht_vorschau_v4.bin")) << "written in the newest layout";
    }
    NoUpdateModeScope keep(TRUE);
    CBericht_Vorschau kept;
    // Reading drops the stored name, so the layout 2 image written here carries the default name.
    // That is why it is compared with a separate golden file and not with the one it was read
    // from.
    ReadInto(kept, ReportGolden("bericht_vorschau_v2.bin"));
    EXPECT_EQ(Image(kept), ReportGolden("bericht_vorschau_v2_written.bin"))
        << "layout 2 with the name it has";
}

TEST_F(PreviewTest, ReadingAFileStartsANewPreviewAndACopyKeepsItsState)
{
    CBericht_Vorschau read;
    read.SetName(L"vorher");
    read.SetSecondText(L"zweiter");
    // The entry makes the report's list non-null, so the null check after the read shows that the
    // old content is gone.
    read.GetReport()->AddText(L"alt", 0, 5, 20);
    ReadInto(read, ReportGolden("bericht_vorschau_v4.bin"));
    EXPECT_EQ(read.GetName(), CString(L"Bericht Vorschau"));
    EXPECT_EQ(read.GetSecondText(), CString());
    EXPECT_EQ(read.GetReport()->GetEntries(), nullptr);
    ASSERT_NE(read.GetDataNote(), nullptr) << "the note just read stays";
    EXPECT_EQ(read.GetDataNote()->GetId(), 1);

    CBericht_Vorschau copy;
    copy.SetName(L"vorher");
    copy.SetSecondText(L"zweiter");
    // The third argument makes this read a copy. The bytes are the same as above, but the name and
    // the second text set before must survive.
    ReadInto(copy, ReportGolden("bericht_vorschau_v4.bin"), L".");
    EXPECT_EQ(copy.GetName(), CString(L"vorher"));
    EXPECT_EQ(copy.GetSecondText(), CString(L"zweiter"));
}

TEST_F(PreviewTest, ALayoutThePreviewDoesNotKnowFailsTheLoad)
{
    CBericht_Vorschau read;
    EXPECT_EQ(ArchiveFailureCause([&] { ReadInto(read, ReportGolden("bericht_vorschau_v5.bin")); }),
              CArchiveException::badSchema);
    Bytes none = ReportGolden("bericht_vorschau_v1.bin");
    // Lowers the version from 1 to 0 in its low byte; the other three bytes are 0 already.
    // Together with the file for version 5 this tests both ends of the known range 1 to 4.
    none[0] = 0;
    EXPECT_EQ(ArchiveFailureCause([&] { ReadInto(read, none); }), CArchiveException::badSchema);
}

TEST_F(PreviewTest, TheXmlElementHasOnlyTheTypeAndIIdGivesANote)
{
    CBericht_Vorschau preview;
    preview.SetDataNote(NoteWithId(4));
    // The note with id 4 does not appear in the element, so saving and loading through XML does
    // not carry it over. The element name follows the argument, while TypeOf stays the class name.
    EXPECT_EQ(Printed(preview, L"Bericht_Vorschau"), "<Bericht_Vorschau TypeOf=\"Bericht_Vorschau\" />");
    EXPECT_EQ(Printed(preview, L"Eintrag"), "<Eintrag TypeOf=\"Bericht_Vorschau\" />");

    const struct
    {
        const char* iID;
        int noteId;
    } cases[] = {{"12", 12}, {"", 4}, {nullptr, 4}, {"7x", 7}, {"x", 0}};
    for (const auto& c : cases)
    {
        CBericht_Vorschau read;
        read.SetDataNote(NoteWithId(4));
        TiXmlElement element("Bericht_Vorschau");
        if (c.iID != nullptr)
            element.SetAttribute("iID", c.iID);
        CBericht_Vorschau parent;
        EXPECT_EQ(read.LoadFromXML(&element, &parent), 1);
        ASSERT_NE(read.GetDataNote(), nullptr);
        EXPECT_EQ(read.GetDataNote()->GetId(), c.noteId) << (c.iID ? c.iID : "none");
        EXPECT_EQ(read.GetParent(), &parent);
    }
    CBericht_Vorschau read;
    // A missing element is answered with 0, where a successful load returns 1.
    EXPECT_EQ(read.LoadFromXML(nullptr, nullptr), 0);
}

// The calls an XML export writer gets, one line each.
class CRecordingXmlWriter : public IXmlExportWriter
{
public:
    void BeginElement(const CString& name) override { calls.push_back(L"Begin " + name); }
    void WriteField(const CString& name, const CString& value) override
    {
        calls.push_back(name + L"=" + value);
    }
    void EndElement(const CString& name) override { calls.push_back(L"End " + name); }
    std::vector<CString> calls;
};

// Counts how often the visit reports an entry, which tells one acceptance from two.
class CCountingExport : public CXMLExport
{
public:
    void OnEntry() override { ++entries; }
    int entries = 0;
};

TEST_F(PreviewTest, TheXmlExportWritesTheFieldsAndEndsTheVisit)
{
    CBericht_Vorschau preview;
    CRecordingXmlWriter writer;
    CCountingExport request;
    // The request holds the writer by pointer; the writer is declared first and therefore outlives
    // it.
    request.SetWriter(&writer);
    EXPECT_EQ(preview.Accept(&request), 1);
    EXPECT_EQ(writer.calls, (std::vector<CString>{L"Begin Bericht_Vorschau", L"Seite=0", L"Seiten=1",
                                                  L"DataNoteId=-", L"End Bericht_Vorschau"}));
    EXPECT_EQ(request.entries, 1) << "the base's acceptance does not run";
}

TEST_F(PreviewTest, TheClassFacts)
{
    CBericht_Vorschau preview;
    EXPECT_EQ(preview.GetTypeName(), CString(L"Bericht_Vorschau"));
    EXPECT_EQ(preview.GetHelpPage(), CString(L"FormCBericht_Vorschau.htm"));
    EXPECT_EQ(preview.GetImageIndex(), 2);
    // The literal 2 and the lookup must agree, so a shift in the application's image list shows up
    // here.
    EXPECT_EQ(preview.GetImageIndex(), ApplicationImageIndex(1095));
    EXPECT_EQ(preview.GetClipboardFormat(), g_cfBericht_Vorschau);
    EXPECT_NE(g_cfBericht_Vorschau, 0);
    EXPECT_STREQ(preview.GetFormViewClass()->m_lpszClassName, "CBericht_Vorschau_Dialog");
    EXPECT_EQ(preview.GetNamedObject(0), nullptr);
    EXPECT_STREQ(preview.GetRuntimeClass()->m_lpszClassName, "CBericht_Vorschau");
    // This is the schema of the runtime class, not the store version that starts the image: the
    // one is 1 while the other is 4.
    EXPECT_EQ(preview.GetRuntimeClass()->m_wSchema, 1u);

    // The factory hands back a CObject that the caller owns, hence the unique_ptr. The
    // dynamic_cast proves the type, which a non-null check alone would not.
    std::unique_ptr<CObject> created(CreateTreeObjectByTypeName(L"Bericht_Vorschau"));
    EXPECT_NE(dynamic_cast<CBericht_Vorschau*>(created.get()), nullptr);
}

TEST_F(PreviewTest, ThePreviewGoesIntoTheTreeAsOneItemWithoutChildren)
{
    CFakeTreeControl tree;
    CBericht_Vorschau preview;
    preview.InsertIntoTree(&tree, nullptr, 0);
    ASSERT_EQ(tree.Root().children.size(), 1u);
    const CFakeTreeControl::Item& item = *tree.Root().children[0];
    EXPECT_EQ(item.text, CString(L"Bericht Vorschau"));
    EXPECT_EQ(item.image, 2);
    EXPECT_EQ(item.selectedImage, 2);
    // The tree item points at the record itself, so the record has to live as long as the item is
    // used.
    EXPECT_EQ(item.data, &preview);
    EXPECT_TRUE(item.children.empty()) << "no placeholder child";
}
} // namespace
