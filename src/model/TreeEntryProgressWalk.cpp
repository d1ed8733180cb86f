// A down-walk in two passes under a progress window: the first pass counts, the
// second does the work and advances the bar.

#include "model/IProgressWindow.h"
#include "model/TreeEntry.h"
#include "model/TreeModelShell.h"
#include "model/TreeWalkVisitors.h"

#include <memory>

namespace
{
// Stands in for the window when no shell shows one; it is never cancelled.
class CSilentProgressWindow : public IProgressWindow
{
public:
    void SetRange(int /*lower*/, int /*upper*/) override {}
    int SetStep(int step) override
    {
        const int previous = m_Step;
        m_Step = step;
        return previous;
    }
    int SetPos(int position) override
    {
        const int previous = m_Position;
        m_Position = position;
        return previous;
    }
    int StepIt() override { return SetPos(m_Position + m_Step); }
    void SetText(const CString& /*text*/) override {}
    void PumpMessages() override {}
    BOOL Cancelled() const override { return FALSE; }

private:
    int m_Step = 1;
    int m_Position = 0;
};

std::unique_ptr<IProgressWindow> CreateProgressWindow(const CString& title)
{
    std::unique_ptr<IProgressWindow> window;
    if (ITreeModelShell* shell = GetTreeModelShell())
        window = shell->CreateProgressWindow(title);
    if (!window)
        window = std::make_unique<CSilentProgressWindow>();
    return window;
}

// The visitor never keeps a window that is gone, also when a pass throws.
class ProgressBinding
{
public:
    ProgressBinding(CProgressSpider* pVisitor, IProgressWindow* pWindow) : m_pVisitor(pVisitor)
    {
        m_pVisitor->SetProgress(pWindow);
    }
    ~ProgressBinding() { m_pVisitor->SetProgress(nullptr); }
    ProgressBinding(const ProgressBinding&) = delete;
    ProgressBinding& operator=(const ProgressBinding&) = delete;

private:
    CProgressSpider* m_pVisitor;
};
} // namespace

int CTreeEntry::RunWithProgress(CProgressSpider* pVisitor)
{
    if (pVisitor == nullptr)
        return 1;
    pVisitor->OnEntry();
    std::unique_ptr<IProgressWindow> window = CreateProgressWindow(pVisitor->GetTitleText());
    int cancelled = 0;
    {
        ProgressBinding binding(pVisitor, window.get());
        pVisitor->SetCount(0);
        pVisitor->SetCountingPass(1);
        Accept(pVisitor);
        const int count = pVisitor->GetCount();
        if (count > 0)
        {
            window->SetRange(0, count);
            window->SetStep(1);
            pVisitor->SetCountingPass(0);
            pVisitor->SetCount(0);
            Accept(pVisitor);
        }
        window->PumpMessages();
        cancelled = window->Cancelled();
    }
    return cancelled ? 0 : 1;
}
