/*
 * Checks how a prompt is made from a template and a document's recognised text, first the filling
 * alone and then the whole build. The build reads the template from a PromptTemplateFolder and the
 * text from the document's side file. Text recognition is replaced by a hook that only notes its
 * calls, so the tests can tell whether and for which record it was asked for.
 */
#include "PromptTemplateFixture.h"

#include "../../documents/DocumentFolderFixture.h"

#include "ai/KiPromptTemplates.h"
#include "documents/SideFiles.h"

#include <gtest/gtest.h>

#include <ostream>

struct FillCase
{
    const wchar_t* templateText;
    const wchar_t* recognized;
    const wchar_t* prompt;
};

// GoogleTest finds it by argument type and shows the template in a failure instead of the struct's
// raw bytes.
void PrintTo(const FillCase& c, std::ostream* os)
{
    *os << ToUTF8(c.templateText);
}

class TemplateFillingTest : public ::testing::TestWithParam<FillCase>
{
};

TEST_P(TemplateFillingTest, FillsThePlaceholderOrAppendsTheText)
{
    EXPECT_EQ(FillKiPromptTemplate(GetParam().templateText, GetParam().recognized), CString(GetParam().prompt));
}

// Every #Text# is replaced, in that spelling only: "#text#" stays and the text is appended after a
// blank line. Without recognised text nothing is appended, not even the blank line. The ends are
// trimmed, so blanks and line breaks around the placeholder vanish.
INSTANTIATE_TEST_SUITE_P(Cases, TemplateFillingTest,
                         ::testing::Values(FillCase{L"Fasse zusammen:", L"T", L"Fasse zusammen:\r\n\r\nT"},
                                           FillCase{L"A #Text# B #Text#", L"T", L"A T B T"},
                                           FillCase{L"Nur Vorlage", L"", L"Nur Vorlage"},
                                           FillCase{L"#Text#", L"", L""},
                                           FillCase{L"Klein #text#", L"T", L"Klein #text#\r\n\r\nT"},
                                           FillCase{L"  \r\n #Text# \r\n", L"T", L"T"}));

class BuildPromptTest : public DocumentFolderTest
{
protected:
    BuildPromptTest()
    {
        SetKiPromptTextRecognition([this](CTreeEntry* pRecord, bool all)
                                   {
                                       m_Recognized.push_back(pRecord);
                                       m_bAll = all;
                                   });
    }
    // The hook captures this, so it has to be removed before the fixture is gone.
    ~BuildPromptTest() override { SetKiPromptTextRecognition({}); }

    void WriteRecognizedText(CDokumentendatei& document, const std::string& text)
    {
        CScratchFolder::Write(CStringA(SideFilePath(document, SideFile::RecognizedText)).GetString(), text);
    }

    PromptTemplateFolder m_Templates;
    std::vector<CTreeEntry*> m_Recognized;
    bool m_bAll = false;
};

TEST_F(BuildPromptTest, FillsTheTemplateWithTheDocumentsTextAndDesignation)
{
    CDokumentendatei* pDocument = AddDocument(L"Rechnung Mai", L"rechnung.tif");
    // Marks the text as already recognised, which keeps the hook silent; the last check relies on
    // it.
    pDocument->SetWurdeMitTexterkennungBearbeitet(1);
    WriteRecognizedText(*pDocument, "Betrag 12 EUR");
    // The literal is split because B and f are hex digits and would be drawn into the escape
    // before them. The byte order mark and the final line break must both be missing from the
    // prompt.
    m_Templates.Write("Brief.TXT", "\xEF\xBB\xBF" "Bitte pr\xC3\xBC" "fe: #Text#\r\n");
    CString prompt, name, designation;
    ASSERT_TRUE(BuildPromptFromTemplate(pDocument, m_Templates.Setting(), L"Brief", prompt, name, designation));
    EXPECT_EQ(prompt, CString(L"Bitte prüfe: Betrag 12 EUR"));
    EXPECT_EQ(name, CString(L"Brief"));
    EXPECT_EQ(designation, CString(L"Rechnung Mai"));
    EXPECT_TRUE(m_Recognized.empty());
}

TEST_F(BuildPromptTest, RecognisesMissingTextsFirstEvenWhenTheTemplateIsMissing)
{
    CDokumentendatei* pDocument = AddDocument(L"Brief", L"brief.tif");
    pDocument->SetWurdeMitTexterkennungBearbeitet(1);
    // The new page has no recognised text yet. The hook is called once, for the main document with
    // all set, not for the page.
    AddFollowPage(*pDocument, L"Seite 2", L"brief2.tif");
    CString prompt, name, designation;
    EXPECT_FALSE(BuildPromptFromTemplate(pDocument, m_Templates.Setting(), L"Fehlt", prompt, name, designation));
    ASSERT_EQ(m_Recognized.size(), 1u);
    EXPECT_EQ(m_Recognized[0], pDocument);
    EXPECT_TRUE(m_bAll);
    EXPECT_TRUE(prompt.IsEmpty());
}

TEST_F(BuildPromptTest, AnEmptyPromptOrNoDocumentBuildsNothing)
{
    CDokumentendatei* pDocument = AddDocument(L"Leer", L"leer.tif");
    pDocument->SetWurdeMitTexterkennungBearbeitet(1);
    m_Templates.Write("Nur.txt", "#Text#");
    CString prompt, name, designation;
    // The placeholder is filled with nothing, which leaves an empty prompt, and that counts as
    // failure.
    EXPECT_FALSE(BuildPromptFromTemplate(pDocument, m_Templates.Setting(), L"Nur", prompt, name, designation));
    EXPECT_FALSE(BuildPromptFromTemplate(m_pOrdner, m_Templates.Setting(), L"Nur", prompt, name, designation));
    EXPECT_FALSE(BuildPromptFromTemplate(pDocument, m_Templates.Setting(), L"", prompt, name, designation));
}
