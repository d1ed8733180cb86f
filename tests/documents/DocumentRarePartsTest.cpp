// The texts most documents leave empty live apart from the record while it has any of
// them: set, emptied, read and written, each behaves as the other fields do.

#include "DocumentTestSupport.h"

#include "model/TreeDocument.h"

TEST_F(DocumentTest, RareTextsEmptiedAgainWriteTheBytesOfANewRecord)
{
    CTreeDocument document;
    CDokumentendatei record;
    record.SetDocument(&document);
    const std::string fresh = Image(record);
    record.SetZeit(L"10:30");
    record.SetUberpruftVon(L"Anna");
    record.SetFieldText(L"Texterkennungsdatei", L"ocr_0001");
    // Shows that the texts do reach the written bytes; without this the last comparison would
    // prove nothing.
    EXPECT_NE(Image(record), fresh);
    // The texts are set and emptied partly by setter and partly by field name, so both ways must
    // lead back to the same state.
    record.SetZeit(CString());
    record.SetFieldText(L"Uberpruft_von", CString());
    record.SetTexterkennungsdatei(CString());
    EXPECT_EQ(Image(record), fresh);
}

TEST_F(DocumentTest, ARareTextReadOverOneHeldReplacesOrEmptiesIt)
{
    CTreeDocument document;
    CDokumentendatei written;
    written.SetDocument(&document);
    written.SetZeit(L"08:15");
    // Only Zeit holds a text in this image.
    const std::string image = Image(written);

    struct Case
    {
        const wchar_t* zeitBefore;
        const wchar_t* uberpruftVonBefore;
    };
    // The record holds neither text, one of them or both before reading.
    const Case cases[] = {{L"", L""}, {L"23:59", L""}, {L"", L"Bernd"}, {L"23:59", L"Bernd"}};
    for (const Case& c : cases)
    {
        CDokumentendatei record;
        record.SetZeit(c.zeitBefore);
        record.SetUberpruftVon(c.uberpruftVonBefore);
        // Reading must overwrite "23:59" with "08:15" and also empty a held "Bernd", for which the
        // image has no text.
        Load(record, image);
        EXPECT_EQ(record.GetZeit(), L"08:15") << c.zeitBefore << "/" << c.uberpruftVonBefore;
        EXPECT_EQ(record.GetFieldText(L"Uberpruft_von"), CString()) << c.uberpruftVonBefore;
        EXPECT_EQ(record.GetTexterkennungsdatei(), CString());
    }
}
