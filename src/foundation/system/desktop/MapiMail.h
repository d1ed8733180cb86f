#pragma once
// One mail with file attachments, handed to the user's mail program. Callers build it,
// add the recipient, sender, subject, note text and attachments, send it once and
// destroy it.

#include "foundation/system/desktop/MailLauncher.h"

class CMapiMail
{
public:
    enum : int
    {
        StateReady = 0,
        StateNoMailProgram = 1,
        StateNoMemoryForRecipient = 3,
        StateNoMemoryForAttachment = 5
    };

    // Without a mail program, says so in a message box and keeps the state.
    CMapiMail();

    BOOL AddRecipient(const CString& address);
    BOOL AddAttachment(const CString& path);
    void SetSubject(const CString& text);
    // Kept with the mail, though the mail program is not told the sender.
    void SetSenderName(const CString& text);

    // TRUE when the mail was handed over, or the user cancelled, or the log-on failed;
    // FALSE after the message "Fehler beim Senden", or at once without a mail program.
    // The note text gets one blank per attachment, on which that attachment stands.
    BOOL Send();

    int GetState() const { return m_nState; }

    // Written by the caller directly before sending.
    CString m_NoteText;

private:
    CMailMessage m_Message;
    int m_nState = StateReady;
    IMailLauncher* m_pLauncher = nullptr;
};
