/*
 * Collects the parts of one mail and hands a finished copy to the launcher found at construction.
 * Without a mail program the launcher pointer stays null, and that, not the state, is what makes
 * Send refuse.
 */
#include "foundation/system/desktop/MapiMail.h"

#include "foundation/system/desktop/WaitCursor.h"
#include "platform/MessageBox.h"

#include <new>

CMapiMail::CMapiMail()
{
    IMailLauncher& launcher = GetMailLauncher();
    if (!launcher.IsAvailable())
    {
        AfxMessageBox(L"IMAP api konnte nicht geladen werden", MB_OK);
        m_nState = StateNoMailProgram;
        return;
    }
    m_pLauncher = &launcher;
}

BOOL CMapiMail::AddRecipient(const CString& address)
{
    try
    {
        m_Message.recipients.push_back(address);
    }
    catch (const std::bad_alloc&)
    {
        m_nState = StateNoMemoryForRecipient;
        return FALSE;
    }
    return TRUE;
}

BOOL CMapiMail::AddAttachment(const CString& path)
{
    try
    {
        m_Message.attachments.push_back({path, 0});
    }
    catch (const std::bad_alloc&)
    {
        m_nState = StateNoMemoryForAttachment;
        return FALSE;
    }
    return TRUE;
}

void CMapiMail::SetSubject(const CString& text)
{
    m_Message.subject = text;
}

void CMapiMail::SetSenderName(const CString& text)
{
    m_Message.senderName = text;
}

BOOL CMapiMail::Send()
{
    if (m_pLauncher == nullptr)
        return FALSE;
    CWaitCursor waitCursor;
    // Works on a copy, so the blanks added below do not reach m_NoteText or the stored message.
    CMailMessage message = m_Message;
    message.noteText = m_NoteText;
    const int noteLength = m_NoteText.GetLength();
    for (size_t i = 0; i < message.attachments.size(); ++i)
    {
        message.noteText += L' ';
        // With a note of 5 characters and two attachments, the positions are 5 and 6 and the text
        // grows to 7.
        message.attachments[i].position = noteLength + static_cast<int>(i);
    }
    const ULONG result = m_pLauncher->SendMail(message);
    // A cancelled mail or a failed log-on is no sending error here, so no message box follows.
    if (result == SUCCESS_SUCCESS || result == MAPI_USER_ABORT || result == MAPI_E_LOGIN_FAILURE)
        return TRUE;
    AfxMessageBox(L"Fehler beim Senden", MB_OK);
    return FALSE;
}
