/*
 * Checks how the designations of a folder's documents become a bulleted list for the chat prompt,
 * and how that prompt is put together. The fixture adds documents in order to one folder, and the
 * tests compare whole lists, so order, bullets and line ends all count. The last tests need no
 * folder: they pin the fixed prompt texts and the joining of instruction, hint, names and document
 * text.
 */
#include "documents/DocumentFolderFixture.h"

#include "ai/KiPrompts.h"
#include "ai/SiblingDocumentNames.h"

#include <cstring>

namespace
{
class SiblingNamesTest : public DocumentFolderTest
{
protected:
    CDokumentendatei* Add(const wchar_t* bezeichnung)
    {
        CString name;
        // The running number gives B000001.tif, B000002.tif and so on, so documents with equal
        // designations still have different file names.
        name.Format(L"B%06d.tif", ++m_nFiles);
        return AddDocument(bezeichnung, name, false);
    }
    CString Names(CTreeEntry* pExcluded = nullptr)
    {
        // Starts from the folder itself, so with the default argument no document is left out.
        return CollectSiblingDocumentNames(m_pOrdner, pExcluded);
    }

    int m_nFiles = 0;
};

TEST_F(SiblingNamesTest, NumberedDefaultNamesAreSkippedAndDatesAndTrailingSeparatorsGo)
{
    Add(L"Bild0042");
    Add(L"0042");
    Add(L"Zwei Worte 01.02.2024 -");
    CDokumentendatei* pAnalysed = Add(L"Bild0043");
    // The date goes first and then the blank and dash it leaves at the end: "Zwei Worte 01.02.2024
    // -" becomes "Zwei Worte".
    EXPECT_EQ(CollectSiblingDocumentNames(pAnalysed, pAnalysed), L"- Zwei Worte\r\n");
}

TEST_F(SiblingNamesTest, OnlyNumberedNamesOrNoOtherDocumentsGiveNoList)
{
    CDokumentendatei* pAnalysed = Add(L"Rechnung");
    EXPECT_EQ(CollectSiblingDocumentNames(pAnalysed, pAnalysed), L"");
    // Neither a lower-case prefix nor blanks around the digits keep a numbered name from being
    // recognised.
    Add(L"bild0001");
    Add(L"  12345 ");
    EXPECT_EQ(CollectSiblingDocumentNames(pAnalysed, pAnalysed), L"");
}

TEST_F(SiblingNamesTest, EdgeCasesOfOneDesignation)
{
    // A date goes wherever it stands, but separators go just at the end, and a slash is not one of
    // them: "Wort 01.02.2024 / 03.04.2024" keeps its slash. One-digit days and months do not make
    // a date here, and a blank before the digits makes "Bild 0042" an ordinary name.
    struct Case
    {
        const wchar_t* bezeichnung;
        const wchar_t* listed;
    } cases[] = {
        {L"Bild", L"- Bild\r\n"},
        {L"Wort 01.02.2024 / 03.04.2024", L"- Wort /\r\n"},
        {L"01.02.202401.02.2024", L""},
        {L"Brief  an   Amt,;: ", L"- Brief an Amt\r\n"},
        {L"Bild 0042", L"- Bild 0042\r\n"},
        {L"1.2.2024 Kurz", L"- 1.2.2024 Kurz\r\n"},
        {L" - ", L""},
    };
    for (const Case& c : cases)
    {
        CDokumentendatei* pDocument = Add(c.bezeichnung);
        EXPECT_EQ(Names(), CString(c.listed)) << CStringA(c.bezeichnung).GetString();
        // An empty designation is not listed, so the next case sees its own document alone in the
        // shared folder.
        pDocument->SetBezeichnung(L"");
    }
}

TEST_F(SiblingNamesTest, DuplicatesFoldATtoZOnlyAndTheFirstStays)
{
    Add(L"Rechnung Strom");
    Add(L"RECHNUNG strom");
    Add(L"Übersicht");
    Add(L"übersicht");
    EXPECT_EQ(Names(), L"- Rechnung Strom\r\n- Übersicht\r\n- übersicht\r\n");
}

TEST_F(SiblingNamesTest, TheLastTwelveAreListedEachCutToEightyCharacters)
{
    for (int i = 1; i <= 14; ++i)
    {
        // Runs from B to O. With the long name below that makes 15 documents, so the last twelve
        // begin with the fourth, E.
        Add(CString(L"Dokument ") + CString(static_cast<wchar_t>(L'A' + i)));
    }
    Add(CString(L'x', 100));
    const CString names = Names();
    EXPECT_EQ(names.Left(14), L"- Dokument E\r\n");
    // 84 is the bullet with its blank, 80 characters and the line end.
    EXPECT_EQ(names.Right(84), L"- " + CString(L'x', 80) + L"\r\n");
    int lines = 0;
    for (int pos = 0; (pos = names.Find(L"\r\n", pos)) >= 0; pos += 2)
        ++lines;
    EXPECT_EQ(lines, 12);
}

TEST_F(SiblingNamesTest, SubFoldersFollowPagesAndTheExcludedDocument)
{
    CDokumentendatei* pExcluded = Add(L"Selbst");
    CDokumentendatei* pMain = Add(L"Hauptdokument");
    AddFollowPage(*pMain, L"Folgeseite", L"F000001.tif");
    auto* pSub = new COrdner; // owned by the folder's list
    pSub->SetPfad(L"Unter");
    CObArray* pFolders = m_pOrdner->GetOrdnerList();
    CTreeEntry::AttachAsChild(pSub, pFolders, m_pOrdner, 0);
    pSub->SetDocument(m_Document.get());
    auto* pInner = new CDokumentendatei; // owned by the sub-folder's list
    pInner->SetBezeichnung(L"Im Unterordner");
    pInner->SetDateiname(L"I000001.tif");
    CObArray* pDocuments = pSub->GetDokumente();
    CTreeEntry::AttachAsChild(pInner, pDocuments, pSub, 0);
    pInner->SetDocument(m_Document.get());
    // A follow page is listed like a document of its own, while the document in the sub-folder is
    // not.
    EXPECT_EQ(CollectSiblingDocumentNames(pExcluded, pExcluded), L"- Hauptdokument\r\n- Folgeseite\r\n");
    // Starting inside the sub-folder lists that folder alone, and the starting document too, as
    // nothing is excluded.
    EXPECT_EQ(CollectSiblingDocumentNames(pInner, nullptr), L"- Im Unterordner\r\n");
}

TEST_F(SiblingNamesTest, ADocumentOutsideAnyFolderGetsNoList)
{
    CDokumentendatei loose;
    loose.SetBezeichnung(L"Lose");
    EXPECT_EQ(CollectSiblingDocumentNames(&loose, nullptr), L"");
    EXPECT_EQ(CollectSiblingDocumentNames(nullptr, nullptr), L"");
}

TEST(KiPrompts, FixedTextsHaveTheirLengthsAndNoFinalLineFeed)
{
    // The lengths pin the texts, so a change to a prompt has to change its number here as well.
    EXPECT_EQ(std::strlen(KiSystemPrompt), 1049u);
    EXPECT_EQ(std::strlen(KiChatInstruction), 942u);
    EXPECT_EQ(std::strlen(KiSiblingHint), 232u);
    for (const char* text : {KiSystemPrompt, KiChatInstruction, KiSiblingHint})
    {
        EXPECT_NE(text[std::strlen(text) - 1], '\n');
        EXPECT_EQ(std::strchr(text, '\r'), nullptr);
    }
    // The hint brings its own blank line, because it is put straight behind the instruction.
    EXPECT_EQ(std::string(KiSiblingHint, 2), "\n\n");
}

TEST(KiPrompts, ChatPromptJoinsInstructionHintNamesAndTrimmedText)
{
    const CString instruction = FromUTF8(KiChatInstruction);
    EXPECT_EQ(BuildKiChatPrompt(L"  Text der Seite  ", L""),
              instruction + L"\r\n\r\nDokumenttext:\r\n\r\nText der Seite");
    // Names made of blanks and line ends count as none, and the hint is then left out too.
    EXPECT_EQ(BuildKiChatPrompt(L"Text", L" \r\n"), instruction + L"\r\n\r\nDokumenttext:\r\n\r\nText");
    EXPECT_EQ(BuildKiChatPrompt(L"Text", L"- A\r\n- B\r\n"),
              instruction + FromUTF8(KiSiblingHint) + L"\r\n- A\r\n- B\r\n\r\nDokumenttext:\r\n\r\nText");
}
} // namespace
