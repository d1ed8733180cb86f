// Mailing a binder through a recording xdg-email on PATH: the exact words it is given,
// image entries attached as PDFs from a fresh folder inside the private temporary
// folder, in the binder's order.
#include "BinderTestSupport.h"

#include "folders/MappeMail.h"
#include "options/Options.h"
#include "platform/MessageBox.h"
#include "platform/PrivateTempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace
{
// Puts a fake xdg-email, a compose callback, a PDF writer and a sender address in place before
// each test. PATH, the callbacks and the options belong to the whole process, so they are put back
// when the fixture goes.
class BinderMailTest : public FolderTest
{
protected:
    BinderMailTest()
    {
        const char* path = std::getenv("PATH");
        m_OldPath = path != nullptr ? path : "";
        std::filesystem::create_directories(m_Folder / "bin");
        const std::string script = m_Folder / "bin/xdg-email";
        // Each argument is written with a zero byte behind it, so words with blanks, line breaks
        // or no characters at all stay whole. The redirection overwrites the file, so it holds the
        // last call only.
        CScratchFolder::Write(script, "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + m_Record + "'\n");
        // Without the execute bit the script would not be started through PATH.
        chmod(script.c_str(), 0755);
        // PATH is replaced, not extended: an xdg-email installed on the machine can never be
        // reached, not even after a test removes the fake one.
        setenv("PATH", (m_Folder / "bin").c_str(), 1);
        // Answers in place of the compose dialog; TRUE means that the user wants to send.
        SetEMailComposer(
            [](CString& an, CString& betreff, CString& text)
            {
                an = L"empfänger@example.org";
                betreff = L"Rechnungen";
                text = L"Anbei";
                return TRUE;
            });
        SetImagesToPdfWriter(
            [this](const std::vector<CString>& images, const CString& pdfPath)
            {
                // Noted before the outcome is known, so m_Written also counts the attempts that
                // fail.
                m_Written.push_back(pdfPath);
                // Each PDF is expected to be made from exactly one image. A refusal leaves no file
                // behind.
                if (images.size() != 1 || images[0] == m_FailingImage)
                    return FALSE;
                CScratchFolder::Write(ToUTF8(pdfPath), "%PDF-1.4");
                return TRUE;
            });
        m_Options.SetE_Mail_Adresse__zum_Senden_(L"absender@example.org");
    }
    ~BinderMailTest() override
    {
        setenv("PATH", m_OldPath.c_str(), 1);
        SetEMailComposer(nullptr);
        SetImagesToPdfWriter(nullptr);
    }

    // The words xdg-email was started with; none when it was not started.
    std::vector<CString> Recorded()
    {
        if (!std::filesystem::exists(m_Record))
            return {};
        const std::string bytes = CScratchFolder::Read(m_Record);
        std::vector<CString> words;
        size_t start = 0;
        // Cuts at each zero byte: in "--utf8", zero, "--subject", zero the first word ends at 6,
        // the next starts at 7 and ends at 16. Two zeros in a row give an empty word, and bytes
        // after the last zero are dropped.
        for (size_t end = bytes.find('\0'); end != std::string::npos; end = bytes.find('\0', start = end + 1))
            words.push_back(FromUTF8(bytes.substr(start, end - start)));
        return words;
    }

    // Builds the full command line in the order it must have: options, then an --attach pair for
    // each file, then the recipient. Subject and recipient are those the composer callback fills
    // in.
    static std::vector<CString> Expected(const CString& body, const std::vector<CString>& attachments)
    {
        std::vector<CString> words = {L"--utf8", L"--subject", L"Rechnungen", L"--body", body};
        for (const CString& path : attachments)
        {
            words.push_back(L"--attach");
            words.push_back(path);
        }
        words.push_back(L"empfänger@example.org");
        return words;
    }

    // Position 0 means that the path starts with the folder; a later match does not count.
    static bool InPrivateTempFolder(const CString& path) { return path.Find(GetPrivateTempFolder()) == 0; }

    std::string m_OldPath;
    // Initialised before the constructor's body runs, which writes this path into the script.
    const std::string m_Record = m_Folder / "xdg-email.args";
    std::vector<CString> m_Written;
    CString m_FailingImage;
    // Remembers the sender address when the fixture's members are built, before the constructor's
    // body overwrites it, and restores it on destruction.
    struct COptionsScope
    {
        COptionsScope() : m_Saved(g_Options.GetE_Mail_Adresse__zum_Senden_()) {}
        ~COptionsScope() { g_Options.SetE_Mail_Adresse__zum_Senden_(m_Saved); }
        void SetE_Mail_Adresse__zum_Senden_(const CString& value)
        {
            g_Options.SetE_Mail_Adresse__zum_Senden_(value);
        }
        CString m_Saved;
    } m_Options;
    CMappe m_Binder;
};
} // namespace

TEST_F(BinderMailTest, ImagesGoAsPdfsFromThePrivateTemporaryFolderAndOtherFilesAsTheyAreInBinderOrder)
{
    AppendEntry(m_Binder, NewEntry(1, L"Bild", L"", L"/d/Post/Bild1.TIF"));
    AppendEntry(m_Binder, NewEntry(2, L"Foto", L"", L"/d/Post/Foto.jpg"));
    AppendEntry(m_Binder, NewEntry(3, L"Brief", L"", L"/d/Post/Brief.pdf"));
    ScopedMessageBoxScript script;
    // Goes through the menu command, so its link to the sending code is tested as well.
    m_Binder.OnCommand(ID_MAPPE_ALS_EMAIL);
    EXPECT_TRUE(script.Shown().empty());

    // Only the TIF is converted; the JPG and the PDF are passed on under their own paths.
    ASSERT_EQ(m_Written.size(), 1u);
    const CString pdf = m_Written[0];
    EXPECT_TRUE(InPrivateTempFolder(pdf)) << ToUTF8(pdf);
    EXPECT_EQ(CFilename(pdf).GetFileName(), CString(L"Bild1.pdf"));
    EXPECT_TRUE(std::filesystem::exists(ToUTF8(pdf)));
    // The body gets one blank for each attachment: three files, three blanks after "Anbei".
    EXPECT_EQ(Recorded(), Expected(L"Anbei   ", {pdf, L"/d/Post/Foto.jpg", L"/d/Post/Brief.pdf"}));
}

TEST_F(BinderMailTest, TwoImagesOfOneTitleGoAsTwoPdfsAndEachMailHasAFolderOfItsOwn)
{
    AppendEntry(m_Binder, NewEntry(1, L"eins", L"", L"/d/eins/Seite.tif"));
    AppendEntry(m_Binder, NewEntry(2, L"zwei", L"", L"/d/zwei/Seite.png"));
    m_Binder.SendAsMail();
    ASSERT_EQ(m_Written.size(), 2u);
    EXPECT_EQ(CFilename(m_Written[0]).GetFileName(), CString(L"Seite.pdf"));
    // Both files have the title "Seite", and one folder takes both PDFs, so the second gets a
    // number.
    EXPECT_EQ(CFilename(m_Written[1]).GetFileName(), CString(L"Seite_2.pdf"));
    EXPECT_EQ(CFilename(m_Written[0]).GetFolder(), CFilename(m_Written[1]).GetFolder());
    EXPECT_EQ(Recorded(), Expected(L"Anbei  ", {m_Written[0], m_Written[1]}));

    m_Binder.SendAsMail();
    ASSERT_EQ(m_Written.size(), 4u);
    // Indexes 2 and 3 belong to the second mail. Its own folder keeps it from overwriting the PDFs
    // of the first.
    EXPECT_NE(CFilename(m_Written[2]).GetFolder(), CFilename(m_Written[0]).GetFolder());
    for (const CString& path : m_Written)
        EXPECT_TRUE(InPrivateTempFolder(path)) << ToUTF8(path);
}

TEST_F(BinderMailTest, ABinderWithoutEntriesSendsAMailWithoutAttachments)
{
    m_Binder.SendAsMail();
    EXPECT_EQ(Recorded(), Expected(L"Anbei", {}));
}

TEST_F(BinderMailTest, AFailingPdfWriterShowsItsMessageAndTheOtherEntriesAreStillSent)
{
    AppendEntry(m_Binder, NewEntry(1, L"Bild", L"", L"/d/Post/Bild1.tif"));
    AppendEntry(m_Binder, NewEntry(2, L"Brief", L"", L"/d/Post/Brief.pdf"));
    m_FailingImage = L"/d/Post/Bild1.tif";
    ScopedMessageBoxScript script;
    m_Binder.SendAsMail();
    EXPECT_EQ(script.Shown(), std::vector<CString>{L"Fehler beim Erstellen der PDF-Datei aus der Bitmap."});
    // The failed image adds neither an attachment nor a blank to the body.
    EXPECT_EQ(Recorded(), Expected(L"Anbei ", {L"/d/Post/Brief.pdf"}));
}

TEST_F(BinderMailTest, WithoutPdfWriterOrComposeDialogOrXdgEmailNothingIsSent)
{
    AppendEntry(m_Binder, NewEntry(1, L"Bild", L"", L"/d/Post/Bild1.tif"));
    SetImagesToPdfWriter(nullptr);
    {
        ScopedMessageBoxScript script;
        m_Binder.SendAsMail();
        EXPECT_EQ(script.Shown(),
                  std::vector<CString>{L"Fehler beim Erstellen der PDF-Datei aus der Bitmap."});
        // The mail itself still goes out here, with its text but without the image.
        EXPECT_EQ(Recorded(), Expected(L"Anbei", {}));
    }
    // Otherwise the words of the first mail would still be read below.
    std::filesystem::remove(m_Record);
    SetEMailComposer(nullptr);
    m_Binder.SendAsMail();
    EXPECT_TRUE(Recorded().empty());

    SetEMailComposer([](CString&, CString&, CString&) { return TRUE; });
    // PATH holds only this folder, so now no xdg-email can be found.
    std::filesystem::remove(m_Folder / "bin/xdg-email");
    ScopedMessageBoxScript script;
    m_Binder.SendAsMail();
    // The PDF writer is still missing too, so this also shows that the missing mail program is
    // reported ahead of any PDF message.
    EXPECT_EQ(script.Shown().front(), CString(L"IMAP api konnte nicht geladen werden"));
    EXPECT_TRUE(Recorded().empty());
}
