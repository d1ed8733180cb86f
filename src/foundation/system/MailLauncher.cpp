/*
 * Sends a mail by running xdg-email with arguments built from the message and turns its exit code
 * into a MAPI result. GetMailLauncher hands out the launcher stored by SetMailLauncher, or the
 * built-in one when none is stored, so callers depend on the interface alone.
 */
#include "foundation/system/MailLauncher.h"

#include "foundation/system/Exec.h"

#include <atomic>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr const wchar_t* XdgEmail = L"xdg-email";
constexpr DWORD XdgEmailTimeoutMs = 30 * 1000;
// xdg-email's exit code when a file to attach does not exist.
constexpr DWORD XdgEmailFileNotFound = 2;

bool IsOnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    if (path == nullptr)
        return false;
    const std::string folders = path;
    size_t start = 0;
    // The comparison includes the end so that an empty last entry counts too: for "/bin:" start
    // reaches 5, the size, and one more round runs.
    while (start <= folders.size())
    {
        size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        // An empty entry stands for the current folder: "/bin::/usr/bin" gives "/bin", "." and
        // "/usr/bin".
        const std::string folder = end > start ? folders.substr(start, end - start) : ".";
        const std::string candidate = folder + "/" + program;
        struct stat entry = {};
        // Folders can carry the execute bit as well, so the candidate must also be a regular file.
        if (stat(candidate.c_str(), &entry) == 0 && S_ISREG(entry.st_mode) &&
            access(candidate.c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

class CXdgEmailLauncher : public IMailLauncher
{
public:
    BOOL IsAvailable() override { return IsOnPath(ToUTF8(XdgEmail)) ? TRUE : FALSE; }

    ULONG SendMail(const CMailMessage& message) override
    {
        BOOL started = FALSE;
        const DWORD exitCode =
            ExecConsole(started, XdgEmail, XdgEmailArguments(message), CString(), TRUE, XdgEmailTimeoutMs);
        // Checked before the exit code, which says nothing about a program that did not start.
        if (!started)
            return MAPI_E_FAILURE;
        if (exitCode == 0)
            return SUCCESS_SUCCESS;
        return exitCode == XdgEmailFileNotFound ? MAPI_E_ATTACHMENT_NOT_FOUND : MAPI_E_FAILURE;
    }
};

constinit std::atomic<IMailLauncher*> g_installedLauncher{nullptr};
} // namespace

void SetMailLauncher(IMailLauncher* launcher)
{
    // Only the pointer is kept, so the launcher must outlive its use; null brings the built-in one
    // back.
    g_installedLauncher.store(launcher);
}

IMailLauncher& GetMailLauncher()
{
    static CXdgEmailLauncher xdgEmail;
    IMailLauncher* launcher = g_installedLauncher.load();
    return launcher ? *launcher : xdgEmail;
}

std::vector<CString> XdgEmailArguments(const CMailMessage& message)
{
    // Each option is followed directly by its value; the recipients come last, as plain arguments
    // without an option.
    std::vector<CString> arguments = {L"--utf8", L"--subject", message.subject, L"--body", message.noteText};
    for (const CMailAttachment& attachment : message.attachments)
    {
        arguments.push_back(L"--attach");
        arguments.push_back(attachment.path);
    }
    for (const CString& recipient : message.recipients)
        arguments.push_back(recipient);
    return arguments;
}
