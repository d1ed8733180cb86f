#pragma once
// The busy cursor while the user waits for a long call. The window layer installs the
// real one; without it nothing is shown.

class IWaitCursor
{
public:
    virtual ~IWaitCursor() = default;
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
};

// Installs a cursor that outlives its use; null restores the default, which shows nothing.
void SetWaitCursor(IWaitCursor* cursor);
IWaitCursor& GetWaitCursor();

// Shows the busy cursor for its lifetime.
class CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    IWaitCursor& m_cursor;
};
