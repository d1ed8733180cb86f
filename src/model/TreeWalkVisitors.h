#pragma once
// The visitors that the walks themselves use: function-object visitors in both
// directions, the counter of records, the modification notice that travels to the
// root, and the base of visitors that run in two passes under a progress window.

#include "model/VisitorTypes.h"

#include <functional>

class CTreeEntry;
class IProgressWindow;

using TreeEntryFunction = std::function<bool(CTreeEntry*)>;

// Calls its function for every record that takes it; false stops that record's handling.
class COSpider : public CSpider
{
    DECLARE_VISITOR_TYPE()
    explicit COSpider(TreeEntryFunction function) : m_Function(std::move(function)) {}

    bool Call(CTreeEntry* pEntry) const;

private:
    TreeEntryFunction m_Function;
};

// The same upwards; false ends the walk.
class COToTop : public CToTop
{
    DECLARE_VISITOR_TYPE()
    explicit COToTop(TreeEntryFunction function) : m_Function(std::move(function)) {}

    bool Call(CTreeEntry* pEntry) const;

private:
    TreeEntryFunction m_Function;
};

// Every record that takes it adds one.
class CspCountElements : public CSpider
{
    DECLARE_VISITOR_TYPE()
    virtual int GetCount();
    virtual void SetCount(int count);

private:
    int m_Count = 0;
};

// Sent up from a changed or deleted record; no record answers it, so it reaches the root.
class CTree_modified : public CToTop
{
    DECLARE_VISITOR_TYPE()
};

// A visitor that RunWithProgress runs twice: a counting pass that only counts, then,
// when it counted anything, the working pass that advances the progress window.
// Its title is the window's text.
class CProgressSpider : public CSpider
{
public:
    virtual int GetCount();
    virtual void SetCount(int count);
    virtual int GetCountingPass();
    virtual void SetCountingPass(int counting);
    // The window of the running walk; null outside it.
    virtual IProgressWindow* GetProgress();
    virtual void SetProgress(IProgressWindow* pProgress);

private:
    int m_Count = 0;
    int m_CountingPass = 0;
    IProgressWindow* m_pProgress = nullptr;
};
