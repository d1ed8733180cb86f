/*
 * Sends a mail by running xdg-email as a child process and turning its exit code into a MAPI
 * answer. GetMailLauncher gives the installed launcher or the built-in one, which searches PATH to
 * tell whether xdg-email is there and calls RunXdgEmail to send. That function starts the child,
 * polls until it ends or the time is up, and only then collects the exit code or lets the child
 * go.
 */
#include "foundation/system/desktop/MailLauncher.h"

#include "foundation/system/processes/ChildProcess.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
constexpr const wchar_t* XdgEmail = L"xdg-email";
// xdg-email's exit code when a file to attach does not exist.
constexpr int XdgEmailFileNotFound = 2;

bool IsOnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    if (path == nullptr)
        return false;
    const std::string folders = path;
    size_t start = 0;
    // The "<=" lets an empty entry after a final colon be searched too: "/bin:" gives "/bin" and
    // then the current folder.
    while (start <= folders.size())
    {
        size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        // An empty PATH entry stands for the current folder.
        const std::string folder = end > start ? folders.substr(start, end - start) : ".";
        const std::string candidate = folder + "/" + program;
        struct stat entry = {};
        if (stat(candidate.c_str(), &entry) == 0 && S_ISREG(entry.st_mode) &&
            access(candidate.c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// Whether the child ended within the time; it is left unreaped for its exit code.
bool HasEnded(pid_t pid, unsigned timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;)
    {
        // Cleared on each round because waitid with WNOHANG also returns 0 while the child still
        // runs; a process id of 0 then tells the two cases apart.
        siginfo_t info{};
        const int result = waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT);
        // An error other than an interruption counts as ended, so the loop cannot spin on a child
        // that waitid cannot find; the later Wait settles the outcome.
        if ((result == 0 && info.si_pid == pid) || (result < 0 && errno != EINTR))
            return true;
        // Checked after the child, so even a time-out of 0 looks once.
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

class CXdgEmailLauncher : public IMailLauncher
{
public:
    BOOL IsAvailable() override { return IsOnPath(ToUTF8(XdgEmail)) ? TRUE : FALSE; }

    ULONG SendMail(const CMailMessage& message) override { return RunXdgEmail(message, XdgEmailTimeoutMs); }
};

constinit std::atomic<IMailLauncher*> g_installedLauncher{nullptr};
} // namespace

void SetMailLauncher(IMailLauncher* launcher)
{
    g_installedLauncher.store(launcher);
}

IMailLauncher& GetMailLauncher()
{
    static CXdgEmailLauncher xdgEmail;
    IMailLauncher* launcher = g_installedLauncher.load();
    return launcher ? *launcher : xdgEmail;
}

ULONG RunXdgEmail(const CMailMessage& message, unsigned timeoutMs)
{
    ChildProcess xdgEmail;
    if (!xdgEmail.Start(XdgEmail, XdgEmailArguments(message), CString()))
        return MAPI_E_FAILURE;
    // xdg-email may wait for the mail program it started. One that is still open after
    // the time-out holds the user's mail, so it is left running, not ended.
    if (!HasEnded(xdgEmail.GetPid(), timeoutMs))
    {
        xdgEmail.Detach();
        return MAPI_E_FAILURE;
    }
    int exitCode = 0;
    // The child has ended and HasEnded left its status in place, so this call can still collect
    // the exit code.
    if (!xdgEmail.Wait(0, exitCode))
        return MAPI_E_FAILURE;
    if (exitCode == 0)
        return SUCCESS_SUCCESS;
    return exitCode == XdgEmailFileNotFound ? MAPI_E_ATTACHMENT_NOT_FOUND : MAPI_E_FAILURE;
}

std::vector<CString> XdgEmailArguments(const CMailMessage& message)
{
    // Recipients carry no option word, so they follow after all the options and their values.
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
