#pragma once
// Handing a mail to the user's mail program. The default runs "xdg-email"; tests
// install a fake.

#include "platform/CString.h"

#include <vector>

// The Simple MAPI answers that the mail object tells apart.
constexpr ULONG SUCCESS_SUCCESS = 0;
constexpr ULONG MAPI_USER_ABORT = 1;
constexpr ULONG MAPI_E_FAILURE = 2;
constexpr ULONG MAPI_E_LOGIN_FAILURE = 3;
constexpr ULONG MAPI_E_ATTACHMENT_NOT_FOUND = 11;

struct CMailAttachment
{
    CString path;
    int position = 0; // the character of the note text that stands for the attachment
};

struct CMailMessage
{
    CString subject;
    CString senderName;
    CString noteText;
    std::vector<CString> recipients;
    std::vector<CMailAttachment> attachments;
};

class IMailLauncher
{
public:
    virtual ~IMailLauncher() = default;
    // Whether a mail program can be reached at all.
    virtual BOOL IsAvailable() = 0;
    // Opens the mail in the mail program; one of the answers above.
    virtual ULONG SendMail(const CMailMessage& message) = 0;
};

// Installs a launcher that outlives its use; null restores the one of "xdg-email".
void SetMailLauncher(IMailLauncher* launcher);
IMailLauncher& GetMailLauncher();

constexpr unsigned XdgEmailTimeoutMs = 30 * 1000;

// Runs xdg-email for the mail and waits at most the time-out: exit code 0 answers
// SUCCESS_SUCCESS, 2 (a file to attach is missing) MAPI_E_ATTACHMENT_NOT_FOUND, any
// other code, a failed start or the time-out MAPI_E_FAILURE. After a time-out xdg-email
// and the mail program it waits for are left running.
ULONG RunXdgEmail(const CMailMessage& message, unsigned timeoutMs);

// The words after "xdg-email" for the mail: "--utf8", the subject, the body, one
// "--attach" per path, then the recipients. The sender has no place there.
std::vector<CString> XdgEmailArguments(const CMailMessage& message);
