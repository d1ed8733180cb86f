/*
 * Checks saving a prompt template: how the entered name is cleaned, what is refused, when the user
 * is asked and which files remain. Each test builds a request with NewTemplate or Edit, passes it
 * to Save and then looks at the outcome, the message boxes and the folder's bytes. Answers have to
 * be queued before Save, since the question is asked and answered inside it. The checks on names
 * that differ only in case need a file system that tells them apart.
 */
#include "PromptTemplateFixture.h"

#include "ai/KiPromptTemplates.h"
#include "foundation/system/files/Filename.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

namespace
{
// Each saved file is expected to begin with these three bytes, the UTF-8 byte order mark.
const std::string Bom = "\xEF\xBB\xBF";

class TemplateSavingTest : public ::testing::Test
{
protected:
    // A new template has no previous name and the editing flag is false, so an existing file of
    // that name leads to a question.
    KiPromptSaveRequest NewTemplate(const wchar_t* name, const wchar_t* prompt = L"Prompt #Text#") const
    {
        return {m_Folder.Setting(), L"", false, name, prompt};
    }
    // Names the template being edited, so that saving under the same name needs no question and a
    // rename can remove the old file.
    KiPromptSaveRequest Edit(const wchar_t* previous, const wchar_t* name, const wchar_t* prompt = L"Neu") const
    {
        return {m_Folder.Setting(), previous, true, name, prompt};
    }
    KiPromptSaveOutcome Save(const KiPromptSaveRequest& request)
    {
        // Emptied first, so a name left by an earlier save cannot satisfy a check.
        m_Saved.Empty();
        return SaveKiPromptTemplate(request, m_Saved);
    }

    PromptTemplateFolder m_Folder;
    ScopedMessageBoxScript m_Boxes;
    CString m_Saved;
};
} // namespace

TEST_F(TemplateSavingTest, NamesAreTrimmedAndLoseOneTxtExtension)
{
    struct
    {
        const wchar_t* entered;
        const wchar_t* saved;
        // One extension is cut, then the name is trimmed again: "Mahnung .txt" gives "Mahnung "
        // and then "Mahnung". "Brief.txt.txt" loses only the last one and gets it back on disk, so
        // it does not collide with the first case.
        const char* file;
    } const cases[] = {{L"Brief.TXT", L"Brief", "Brief.txt"},
                       {L"Brief.txt.txt", L"Brief.txt", "Brief.txt.txt"},
                       {L" Rechnung ", L"Rechnung", "Rechnung.txt"},
                       {L"Mahnung .txt", L"Mahnung", "Mahnung.txt"}};
    for (const auto& c : cases)
    {
        ASSERT_EQ(Save(NewTemplate(c.entered)), KiPromptSaveOutcome::Saved) << c.file;
        EXPECT_EQ(m_Saved, CString(c.saved));
        EXPECT_EQ(m_Folder.Read(c.file), Bom + "Prompt #Text#") << c.file;
    }
    EXPECT_TRUE(m_Boxes.Shown().empty());
}

TEST_F(TemplateSavingTest, RefusesMissingNamesInvalidCharactersAndBlankPrompts)
{
    struct
    {
        KiPromptSaveRequest request;
        KiPromptSaveOutcome outcome;
        const wchar_t* message;
    } const cases[] = {
        {NewTemplate(L"  "), KiPromptSaveOutcome::NameMissing, L"Bitte geben Sie einen Namen für die Vorlage ein."},
        {NewTemplate(L".txt"), KiPromptSaveOutcome::NameMissing, L"Bitte geben Sie einen Namen für die Vorlage ein."},
        {NewTemplate(L"a|b"), KiPromptSaveOutcome::NameInvalid,
         L"Der Vorlagenname enthält ungültige Dateinamenzeichen (\\ / : * ? \" < > |)."},
        {NewTemplate(L"a/b"), KiPromptSaveOutcome::NameInvalid,
         L"Der Vorlagenname enthält ungültige Dateinamenzeichen (\\ / : * ? \" < > |)."},
        {NewTemplate(L"Brief", L" \r\n \t\r\n"), KiPromptSaveOutcome::PromptMissing,
         L"Bitte geben Sie einen Prompt-Text ein."},
    };
    for (const auto& c : cases)
    {
        // A script per case keeps the count at one and the message at index 0.
        ScopedMessageBoxScript boxes;
        EXPECT_EQ(Save(c.request), c.outcome);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0], CString(c.message));
        // The mask leaves out the button bits, so only the icon is compared.
        EXPECT_EQ(boxes.ShownTypes()[0] & MB_ICONMASK, MB_ICONWARNING);
    }
    // A refusal must come before anything is written.
    EXPECT_EQ(m_Folder.FileCount(), 0u);
}

TEST_F(TemplateSavingTest, AnExistingNameIsReplacedOnlyAfterYes)
{
    m_Folder.Write("Brief.txt", "alt");
    m_Boxes.QueueAnswer(IDNO);
    EXPECT_EQ(Save(NewTemplate(L"Brief")), KiPromptSaveOutcome::OverwriteDeclined);
    EXPECT_EQ(m_Folder.Read("Brief.txt"), "alt");
    m_Boxes.QueueAnswer(IDYES);
    EXPECT_EQ(Save(NewTemplate(L"Brief")), KiPromptSaveOutcome::Saved);
    EXPECT_EQ(m_Folder.Read("Brief.txt"), Bom + "Prompt #Text#");
    // The list covers both saves of the test, so index 1 is the question answered with Yes.
    ASSERT_EQ(m_Boxes.Shown().size(), 2u);
    EXPECT_EQ(m_Boxes.Shown()[1], CString(L"Die Vorlage 'Brief' existiert bereits. Möchten Sie sie überschreiben?"));
    EXPECT_EQ(m_Boxes.ShownTypes()[1], MB_YESNO | MB_ICONQUESTION);
}

TEST_F(TemplateSavingTest, EditingRenamesWithoutLeavingTheOldFile)
{
    m_Folder.Write("Brief.txt", "alt");
    m_Folder.Write("Mahnung.txt", "andere");
    // Same name: no question.
    EXPECT_EQ(Save(Edit(L"Brief", L"Brief")), KiPromptSaveOutcome::Saved);
    // Case only: no question, one file.
    EXPECT_EQ(Save(Edit(L"Brief", L"brief")), KiPromptSaveOutcome::Saved);
    // Covers both saves above, as no box has been shown since the test began.
    EXPECT_TRUE(m_Boxes.Shown().empty());
    EXPECT_FALSE(m_Folder.Has("Brief.txt"));
    EXPECT_EQ(m_Folder.Read("brief.txt"), Bom + "Neu");
    // A free name.
    EXPECT_EQ(Save(Edit(L"brief", L"Anfrage")), KiPromptSaveOutcome::Saved);
    EXPECT_FALSE(m_Folder.Has("brief.txt"));
    // Onto another template: asked, Yes replaces it and the old one goes.
    m_Boxes.QueueAnswer(IDYES);
    EXPECT_EQ(Save(Edit(L"Anfrage", L"Mahnung", L"Ersatz")), KiPromptSaveOutcome::Saved);
    // Still one in the whole test, so the move to the free name did not ask either.
    EXPECT_EQ(m_Boxes.Shown().size(), 1u);
    EXPECT_EQ(m_Folder.Read("Mahnung.txt"), Bom + "Ersatz");
    // Two files at the start and one now: the target was replaced and the renamed file is gone.
    EXPECT_EQ(m_Folder.FileCount(), 1u);
    EXPECT_EQ(m_Saved, CString(L"Mahnung"));
}

TEST_F(TemplateSavingTest, EditingAFileWithACapitalExtensionKeepsOneFile)
{
    m_Folder.Write("Brief.TXT", "alt");
    EXPECT_EQ(Save(Edit(L"Brief", L"Brief")), KiPromptSaveOutcome::Saved);
    // Writing goes to "Brief.txt", so "Brief.TXT" has to be removed or the template would exist
    // twice.
    EXPECT_EQ(m_Folder.FileCount(), 1u);
    EXPECT_TRUE(m_Folder.Has("Brief.txt"));
}

TEST_F(TemplateSavingTest, ASavedTemplateSavedUnchangedKeepsItsLineBreaksAndCharacters)
{
    // Holds an empty line, typographic quotes, a euro sign and a Cyrillic letter, which no single
    // Western code page covers together.
    const wchar_t* text = L"Zeile 1\r\n\r\nZeile „3“ 5 €\r\nЖ";
    ASSERT_EQ(Save(NewTemplate(L"Brief", text)), KiPromptSaveOutcome::Saved);
    CString read;
    ASSERT_TRUE(CFilename(m_Folder.Setting(true) + L"Brief.txt").ReadText(read, 0));
    // The text is compared after normalising, so the check does not depend on the line ends
    // ReadText returns.
    EXPECT_EQ(NormalizeKiPromptLineEnds(read), CString(text));
    ASSERT_EQ(Save(Edit(L"Brief", L"Brief", NormalizeKiPromptLineEnds(read))), KiPromptSaveOutcome::Saved);
    CString again;
    ASSERT_TRUE(CFilename(m_Folder.Setting(true) + L"Brief.txt").ReadText(again, 0));
    // Equal to the first reading, so a round trip adds no second mark and doubles no line break.
    EXPECT_EQ(again, read);
}

TEST_F(TemplateSavingTest, AFolderWithoutItsParentCannotBeSavedInto)
{
    KiPromptSaveRequest request = NewTemplate(L"Brief");
    // Two levels are missing here, and saving makes at most the last one.
    request.Folder = m_Folder.Setting(true) + L"fehlt/auch";
    EXPECT_EQ(Save(request), KiPromptSaveOutcome::WriteFailed);
    ASSERT_EQ(m_Boxes.Shown().size(), 1u);
    EXPECT_EQ(m_Boxes.Shown()[0], CString(L"Die Vorlage konnte nicht gespeichert werden."));
    // One level is made.
    request.Folder = m_Folder.Setting(true) + L"neu";
    EXPECT_EQ(Save(request), KiPromptSaveOutcome::Saved);
    EXPECT_TRUE(m_Folder.Has("neu/Brief.txt"));
}

TEST(TemplateTextTest, LineEndsBecomeCrLfAndTheDefaultPromptIsFixed)
{
    // A lone CR or LF counts as one break, and CR LF is taken as a pair. So "\r\r\n" after d is a
    // lone CR and then a pair, which gives two breaks.
    EXPECT_EQ(NormalizeKiPromptLineEnds(L"a\r\nb\rc\nd\r\r\n"), CString(L"a\r\nb\r\nc\r\nd\r\n\r\n"));
    // The literals are split after an escape where the next letter, b or c, is a hex digit and
    // would be read as part of it.
    EXPECT_EQ(ToUTF8(DefaultKiPromptText()),
              "Analysiere das folgende Dokument und erstelle eine \xC3\xBC" "bersichtliche Zusammenfassung auf "
              "Deutsch.\r\n\r\nBitte gib folgende Punkte strukturiert aus:\r\n1. Dokumenttyp und Absender\r\n2. "
              "Datum und wichtige Betr\xC3\xA4ge / Fristen\r\n3. Kurze Zusammenfassung des Inhalts\r\n4. "
              "Erforderliche Aufgaben oder n\xC3\xA4" "chste Schritte\r\n\r\nDokumenttext:\r\n#Text#");
}
