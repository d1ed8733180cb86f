/*
 * Routes every message box to one of three answers: an active script first, then the installed
 * handler, and otherwise standard error with the default button. Batch mode bypasses the handler
 * but not a script. The overloads taking an id or no caption end in the captioned one, where the
 * choice is made. One mutex guards the handler, the resolver and the current script pointer.
 */
#include "platform/MessageBox.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace
{
std::mutex g_mutex;
MessageBoxHandler g_handler;
std::function<CString(UINT)> g_resolver;
ScopedMessageBoxScript* g_script = nullptr;

// Rows follow the MB_ type values, and short rows repeat their last button so that index 2 stays
// valid. Unknown types count as MB_OK.
int ButtonOfType(UINT type, int index)
{
    static const int buttons[][3] = {
        {IDOK, IDOK, IDOK},        {IDOK, IDCANCEL, IDCANCEL},   {IDABORT, IDRETRY, IDIGNORE},
        {IDYES, IDNO, IDCANCEL},   {IDYES, IDNO, IDNO},          {IDRETRY, IDCANCEL, IDCANCEL},
    };
    UINT kind = type & MB_TYPEMASK;
    if (kind > MB_RETRYCANCEL)
        kind = MB_OK;
    return buttons[kind][index];
}
} // namespace

bool IsBatchMode()
{
    const char* batch = std::getenv("ORVA_BATCH");
    return batch != nullptr && std::strcmp(batch, "1") == 0;
}

int DefaultMessageBoxAnswer(UINT type)
{
    // MB_YESNO with MB_DEFBUTTON2 is 0x104, which gives index 1 and so IDNO.
    int index = static_cast<int>((type & MB_DEFMASK) >> 8);
    return ButtonOfType(type, index > 2 ? 0 : index);
}

int AfxMessageBox(const CString& text, UINT type, UINT /*helpId*/)
{
    return AfxMessageBox(text, CString(), type);
}

int AfxMessageBox(const CString& text, const CString& caption, UINT type)
{
    MessageBoxHandler handler;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_script != nullptr)
        {
            g_script->m_shown.push_back(text);
            g_script->m_captions.push_back(caption);
            g_script->m_types.push_back(type);
            if (g_script->m_answers.empty())
                return DefaultMessageBoxAnswer(type);
            int answer = g_script->m_answers.front();
            g_script->m_answers.pop_front();
            return answer;
        }
        // The copy lets the handler run after the lock is released; it may then show another box
        // or replace itself without deadlocking.
        handler = g_handler;
    }
    if (handler && !IsBatchMode())
        return handler(text, caption, type);
    std::fprintf(stderr, "%s\n", ToUTF8(text).c_str());
    return DefaultMessageBoxAnswer(type);
}

int AfxMessageBox(UINT idPrompt, UINT type, UINT helpId)
{
    std::function<CString(UINT)> resolver;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        resolver = g_resolver;
    }
    return AfxMessageBox(resolver ? resolver(idPrompt) : CString(), type, helpId);
}

void SetMessageBoxStringResolver(std::function<CString(UINT id)> resolver)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_resolver = std::move(resolver);
}

void SetMessageBoxHandler(MessageBoxHandler handler)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_handler = std::move(handler);
}

ScopedMessageBoxScript::ScopedMessageBoxScript(std::deque<int> answers) : m_answers(std::move(answers))
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // Scripts nest: the newest answers, and its end restores the one before, so they must end in
    // reverse order.
    m_previous = g_script;
    g_script = this;
}

ScopedMessageBoxScript::~ScopedMessageBoxScript()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_script = m_previous;
}
