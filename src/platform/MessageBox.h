#pragma once
// The one way core code shows a message box. The program installs a handler that
// shows a real dialog; tests script the answers; with ORVA_BATCH=1 the text goes to
// standard error and the default button answers, so unattended runs never block.

#include "platform/CString.h"

#include <deque>
#include <functional>
#include <vector>

constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_RETRYCANCEL = 0x5;
constexpr UINT MB_TYPEMASK = 0xF;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONHAND = 0x10;
constexpr UINT MB_ICONSTOP = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONWARNING = 0x30;
constexpr UINT MB_ICONEXCLAMATION = 0x30;
constexpr UINT MB_ICONINFORMATION = 0x40;
constexpr UINT MB_ICONASTERISK = 0x40;
constexpr UINT MB_ICONMASK = 0xF0;
constexpr UINT MB_DEFBUTTON1 = 0x000;
constexpr UINT MB_DEFBUTTON2 = 0x100;
constexpr UINT MB_DEFBUTTON3 = 0x200;
constexpr UINT MB_DEFMASK = 0xF00;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// An empty caption stands for the program's own name.
using MessageBoxHandler = std::function<int(const CString& text, const CString& caption, UINT type)>;

int AfxMessageBox(const CString& text, UINT type = MB_OK, UINT helpId = 0);
// With a caption of its own ("Warning") in place of the program's name.
int AfxMessageBox(const CString& text, const CString& caption, UINT type);
// The text of a string-table id; the text foundation installs the resolver.
int AfxMessageBox(UINT idPrompt, UINT type = MB_OK, UINT helpId = 0);
void SetMessageBoxStringResolver(std::function<CString(UINT id)> resolver);

// The handler that shows real dialogs; an empty handler restores the default.
void SetMessageBoxHandler(MessageBoxHandler handler);
// The button that answers when nobody can be asked.
int DefaultMessageBoxAnswer(UINT type);
bool IsBatchMode();

// While alive, every message box is answered from the queue (default button once the
// queue is empty) and its text recorded.
class ScopedMessageBoxScript
{
public:
    explicit ScopedMessageBoxScript(std::deque<int> answers = {});
    ~ScopedMessageBoxScript();
    ScopedMessageBoxScript(const ScopedMessageBoxScript&) = delete;
    ScopedMessageBoxScript& operator=(const ScopedMessageBoxScript&) = delete;

    const std::vector<CString>& Shown() const { return m_shown; }
    // The caption of each box shown, empty for the program's name.
    const std::vector<CString>& ShownCaptions() const { return m_captions; }
    // The type (buttons, icon, default button) each box was shown with.
    const std::vector<UINT>& ShownTypes() const { return m_types; }
    void QueueAnswer(int answer) { m_answers.push_back(answer); }

private:
    friend int AfxMessageBox(const CString&, const CString&, UINT);
    std::deque<int> m_answers;
    std::vector<CString> m_shown;
    std::vector<CString> m_captions;
    std::vector<UINT> m_types;
    ScopedMessageBoxScript* m_previous;
};
