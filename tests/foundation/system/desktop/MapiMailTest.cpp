/*
 * Checks sending a mail through the user's mail program, from the filled-in mail to the process
 * that is started. The first tests set a fake launcher, which records the message and returns a
 * chosen result, to see what the mail hands over and which message box it shows. The later ones
 * leave the default launcher in place and put a small shell script named xdg-email on PATH, which
 * stores its arguments and ends with a chosen exit code. Fakes, PATH and message box scripts undo
 * themselves at the end of their scope.
 */
#include "foundation/system/desktop/MapiMail.h"

#include "foundation/system/desktop/WaitCursor.h"
#include "platform/MessageBox.h"

#include "../CStringPrinter.h"
#include "../files/ScratchFolder.h"
#include "support/core/WaitBound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Takes the place of the default launcher while it is in scope. It is created before the mail, so
// that the mail finds it from the start.
class CFakeMailLauncher : public IMailLauncher
{
public:
    CFakeMailLauncher(BOOL available, ULONG result) : m_available(available), m_result(result)
    {
        SetMailLauncher(this);
    }
    ~CFakeMailLauncher() override { SetMailLauncher(nullptr); }

    BOOL IsAvailable() override { return m_available; }
    ULONG SendMail(const CMailMessage& message) override
    {
        // Recorded before the result is returned, so a message counts as handed over even when the
        // launcher answers with an error.
        m_sent.push_back(message);
        return m_result;
    }

    std::vector<CMailMessage> m_sent;

private:
    BOOL m_available;
    ULONG m_result;
};

// Counts both calls separately, because a wait cursor that is begun but not ended would stay on
// the screen.
class CCountingWaitCursor : public IWaitCursor
{
public:
    CCountingWaitCursor() { SetWaitCursor(this); }
    ~CCountingWaitCursor() override { SetWaitCursor(nullptr); }
    void BeginWaitCursor() override { ++m_begun; }
    void EndWaitCursor() override { ++m_ended; }
    int m_begun = 0;
    int m_ended = 0;
};

// Puts the folder first on PATH for the test's lifetime.
class CPathInFront
{
public:
    // With keepRest false the folder becomes the whole PATH, which hides programs installed on the
    // machine. Otherwise the rest stays, as the script needs it to find commands such as sleep.
    explicit CPathInFront(const std::string& folder, bool keepRest = true)
    {
        const char* path = std::getenv("PATH");
        // Copied at once, since the pointer from getenv may no longer hold after setenv changes
        // the variable.
        m_kept = path ? path : "";
        setenv("PATH", (keepRest ? folder + ":" + m_kept : folder).c_str(), 1);
    }
    ~CPathInFront() { setenv("PATH", m_kept.c_str(), 1); }

private:
    std::string m_kept;
};

// A stand-in for xdg-email that writes its arguments, each ended by a zero byte.
void WriteFakeXdgEmail(const CScratchFolder& folder, int exitCode)
{
    const std::string script = folder / "xdg-email";
    // The shell's printf repeats its format for each argument, so every one ends with a zero byte.
    // An argument cannot contain that byte, so blanks and line breaks inside one survive. The file
    // lies beside the script, as $0 is the script's path.
    CScratchFolder::Write(script, "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$0.args\"\nexit " +
                                      std::to_string(exitCode) + "\n");
    // Without the execute permission the script could not be started as a program.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
}

std::vector<std::string> ArgumentsReceived(const CScratchFolder& folder)
{
    const std::string bytes = CScratchFolder::Read(folder / "xdg-email.args");
    std::vector<std::string> words;
    size_t start = 0;
    // Each zero byte ends one word, so an empty argument is kept as an empty word. Bytes after the
    // last zero byte would be dropped.
    for (size_t end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1)
        words.push_back(bytes.substr(start, end - start));
    return words;
}
} // namespace

TEST(MapiMail, TheNoteGetsOneBlankPerAttachmentOnWhichItStands)
{
    CFakeMailLauncher launcher(TRUE, SUCCESS_SUCCESS);
    CCountingWaitCursor cursor;
    ScopedMessageBoxScript script;
    CMapiMail mail;
    EXPECT_TRUE(mail.AddRecipient(L"anna@example.org"));
    mail.SetSenderName(L"Bert");
    mail.SetSubject(L"Betreff");
    mail.m_NoteText = L"Hallo";
    EXPECT_TRUE(mail.AddAttachment(L"/tmp/a.pdf"));
    EXPECT_TRUE(mail.AddAttachment(L"/tmp/b.pdf"));
    EXPECT_TRUE(mail.Send());

    ASSERT_EQ(launcher.m_sent.size(), 1u);
    const CMailMessage& sent = launcher.m_sent[0];
    // Each attachment needs a character of the note to stand on. Hallo fills positions 0 to 4, so
    // the two added blanks are at 5 and 6, the positions of the attachments in the order they were
    // added.
    EXPECT_EQ(sent.noteText, CString(L"Hallo  "));
    ASSERT_EQ(sent.attachments.size(), 2u);
    EXPECT_EQ(sent.attachments[0].path, CString(L"/tmp/a.pdf"));
    EXPECT_EQ(sent.attachments[0].position, 5);
    EXPECT_EQ(sent.attachments[1].position, 6);
    EXPECT_EQ(sent.recipients, std::vector<CString>{L"anna@example.org"});
    EXPECT_EQ(sent.subject, CString(L"Betreff"));
    EXPECT_EQ(sent.senderName, CString(L"Bert"));
    EXPECT_TRUE(script.Shown().empty());
    // One begin and one end for the whole sending, not one per attachment.
    EXPECT_EQ(cursor.m_begun, 1);
    EXPECT_EQ(cursor.m_ended, 1);
}

TEST(MapiMail, HandedOverCancelledAndLogOnFailureAnswerTrueSilently)
{
    // Cancelling and a failed log-on count as handled: Send answers TRUE and shows nothing, just
    // as for success.
    for (ULONG result : {SUCCESS_SUCCESS, MAPI_USER_ABORT, MAPI_E_LOGIN_FAILURE})
    {
        CFakeMailLauncher launcher(TRUE, result);
        ScopedMessageBoxScript script;
        CMapiMail mail;
        EXPECT_TRUE(mail.Send()) << result;
        EXPECT_TRUE(script.Shown().empty()) << result;
    }
}

TEST(MapiMail, OtherAnswersShowTheSendingError)
{
    // The plain 4 shows that results without special treatment also end in the general sending
    // error.
    for (ULONG result : {MAPI_E_FAILURE, ULONG{4}, MAPI_E_ATTACHMENT_NOT_FOUND})
    {
        CFakeMailLauncher launcher(TRUE, result);
        ScopedMessageBoxScript script;
        CMapiMail mail;
        EXPECT_FALSE(mail.Send()) << result;
        EXPECT_EQ(script.Shown(), std::vector<CString>{L"Fehler beim Senden"}) << result;
    }
}

TEST(MapiMail, WithoutAMailProgramTheMailSaysSoOnceAndSendsNothing)
{
    CFakeMailLauncher launcher(FALSE, SUCCESS_SUCCESS);
    ScopedMessageBoxScript script;
    CMapiMail mail;
    EXPECT_EQ(mail.GetState(), CMapiMail::StateNoMailProgram);
    // Recipients are still accepted without a mail program; only Send answers FALSE.
    EXPECT_TRUE(mail.AddRecipient(L"anna@example.org"));
    EXPECT_FALSE(mail.Send());
    EXPECT_TRUE(launcher.m_sent.empty());
    // Exactly one message for the mail's whole life, although it was both created and asked to
    // send.
    EXPECT_EQ(script.Shown(), std::vector<CString>{L"IMAP api konnte nicht geladen werden"});
}

TEST(MapiMail, XdgEmailGetsEveryTextAsOneWord)
{
    CMailMessage message;
    message.subject = L"Rechnung M\u00e4rz 2027";
    message.noteText = L"Text  ";
    message.senderName = L"Bert";
    message.recipients = {L"anna@example.org", L"carl@example.org"};
    message.attachments = {{L"/tmp/a; rm x.pdf", 4}, {L"/tmp/$(id).pdf", 5}};
    // Options come first and the recipients last, without an option of their own. Each text is one
    // word however many blanks or shell characters it has, and every attachment repeats --attach.
    // The sender name and the attachment positions are not passed on.
    const std::vector<CString> expected = {
        L"--utf8",         L"--subject",        L"Rechnung M\u00e4rz 2027", L"--body",
        L"Text  ",         L"--attach",         L"/tmp/a; rm x.pdf",        L"--attach",
        L"/tmp/$(id).pdf", L"anna@example.org", L"carl@example.org"};
    EXPECT_EQ(XdgEmailArguments(message), expected);
}

TEST(MapiMail, TheDefaultLauncherRunsXdgEmailAndReadsItsExitCode)
{
    // Any exit code but 0 makes Send answer FALSE and show one message.
    const struct
    {
        int exitCode;
        BOOL sent;
        size_t messages;
    } cases[] = {{0, TRUE, 0}, {2, FALSE, 1}, {1, FALSE, 1}, {4, FALSE, 1}};
    for (const auto& c : cases)
    {
        // A new folder for each case, so the arguments read back cannot come from an earlier run.
        CScratchFolder folder;
        WriteFakeXdgEmail(folder, c.exitCode);
        CPathInFront path(folder.Path());
        ScopedMessageBoxScript script;
        CMapiMail mail;
        ASSERT_EQ(mail.GetState(), CMapiMail::StateReady);
        mail.AddRecipient(L"anna@example.org");
        mail.SetSubject(L"Betreff mit Leerzeichen");
        mail.m_NoteText = L"Gr\u00fc\u00dfe";
        const std::string victim = folder / "x";
        CScratchFolder::Write(victim, "bleibt");
        mail.AddAttachment(FromUTF8(folder / "a; rm x"));
        EXPECT_EQ(mail.Send(), c.sent) << c.exitCode;
        EXPECT_EQ(script.Shown().size(), c.messages) << c.exitCode;
        // The body is in UTF-8 and ends with the blank added for the one attachment. The literal
        // is split before the e because a hex escape would otherwise take that letter as a further
        // digit.
        const std::vector<std::string> expected = {"--utf8",
                                                   "--subject",
                                                   "Betreff mit Leerzeichen",
                                                   "--body",
                                                   "Gr\xC3\xBC\xC3\x9F"
                                                   "e ",
                                                   "--attach",
                                                   folder / "a; rm x",
                                                   "anna@example.org"};
        // Holds for the failing codes too, since the script stores its arguments before it exits.
        EXPECT_EQ(ArgumentsReceived(folder), expected);
        EXPECT_TRUE(std::filesystem::exists(victim));
    }
}

TEST(MapiMail, WithoutXdgEmailOnThePathThereIsNoMailProgram)
{
    CScratchFolder empty;
    // The empty folder has to be the whole PATH, or an xdg-email installed on the machine would be
    // found.
    CPathInFront path(empty.Path(), false);
    ScopedMessageBoxScript script;
    CMapiMail mail;
    EXPECT_EQ(mail.GetState(), CMapiMail::StateNoMailProgram);
    EXPECT_FALSE(mail.Send());
    EXPECT_EQ(script.Shown(), std::vector<CString>{L"IMAP api konnte nicht geladen werden"});
}

TEST(MapiMail, XdgEmailsExitCodesBecomeMailAnswers)
{
    // Of the failures only code 2 has an answer of its own; the others become the general failure.
    const struct
    {
        int exitCode;
        ULONG answer;
    } cases[] = {
        {0, SUCCESS_SUCCESS}, {2, MAPI_E_ATTACHMENT_NOT_FOUND}, {1, MAPI_E_FAILURE}, {3, MAPI_E_FAILURE}};
    for (const auto& c : cases)
    {
        CScratchFolder folder;
        WriteFakeXdgEmail(folder, c.exitCode);
        CPathInFront path(folder.Path());
        // No fake is set here, so this is the default launcher, called without a CMapiMail around
        // it.
        EXPECT_EQ(GetMailLauncher().SendMail(CMailMessage()), c.answer) << c.exitCode;
    }
}

TEST(MapiMail, AMailProgramStillOpenAfterTheTimeOutIsLeftRunning)
{
    CScratchFolder folder;
    const std::string script = folder / "xdg-email";
    // The script notes its process id, then sleeps for longer than the wait allowed below. Storing
    // the id first lets the test find the process after RunXdgEmail has given up.
    CScratchFolder::Write(script, "#!/bin/sh\necho $$ > \"$0.pid\"\nsleep 1\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    CPathInFront path(folder.Path());
    EXPECT_EQ(RunXdgEmail(CMailMessage(), 300), MAPI_E_FAILURE);
    const pid_t mailProgram = static_cast<pid_t>(std::stoi(CScratchFolder::Read(script + ".pid")));
    // Signal 0 sends nothing and only asks whether the process exists, so 0 means that it was not
    // ended by the time-out.
    EXPECT_EQ(kill(mailProgram, 0), 0);
    // The process has to end by itself once its sleep is over. An ended child still counts as
    // existing until its parent has waited for it, so this also needs the process to be collected.
    EXPECT_TRUE(WaitUntil([mailProgram] { return kill(mailProgram, 0) != 0; }));
}
