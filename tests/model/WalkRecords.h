#pragma once
// Records, a document and a shell for the tests of walks, observers and scopes. The
// record answers visitors as record classes do (dispatch first, then its children,
// then the base acceptance), keeps two child arrays named by type, answers fields
// that tests set and logs the visitors and hooks that reach it.

#include "model/IProgressWindow.h"
#include "model/ProjectTreeView.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "model/TreeModelShell.h"
#include "model/VisitorTypes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CWalkRecord : public CTreeEntry
{
public:
    explicit CWalkRecord(const wchar_t* name = L"", int visible = 1) : m_Name(name), m_Visible(visible) {}
    // Deletes the children first and then the array, because a CObArray does not free its
    // elements. Each child does the same in its own destructor, so the whole subtree goes. Both
    // arrays are null in a leaf.
    ~CWalkRecord() override
    {
        DeleteChildEntries(m_Folders);
        delete m_Folders;
        DeleteChildEntries(m_Binders);
        delete m_Binders;
    }

    CString GetDisplayName() override { return m_Name; }
    CString GetTypeName() override { return L"WalkRecord"; }
    int IsVisible() override { return m_Visible; }

    // A 0 from DispatchVisitor ends the visit before anything is logged and before the children
    // are reached. The base acceptance comes last, so counting, hooks and renumbering run on
    // children before their parent: for A with a1 and a2 the order is a1, a2, A.
    int Accept(CSpider* pVisitor) override
    {
        if (!DispatchVisitor(pVisitor))
            return 0;
        if (pVisitor != nullptr)
            acceptedTypes.push_back(pVisitor->GetTypeNumber());
        AcceptEachChild(m_Folders, pVisitor);
        AcceptEachChild(m_Binders, pVisitor);
        return CTreeEntry::Accept(pVisitor);
    }
    // Leaves out the dispatch and the log entry of this record, so the visitor meets the children
    // but not the record itself.
    int AcceptChildren(CSpider* pVisitor) override
    {
        AcceptEachChild(m_Folders, pVisitor);
        AcceptEachChild(m_Binders, pVisitor);
        return CTreeEntry::AcceptChildren(pVisitor);
    }
    int AcceptToTop(CToTop* pVisitor) override
    {
        // Logged before the base is asked, so a record that ends the climb still shows that it was
        // reached.
        if (pVisitor != nullptr)
            upTypes.push_back(pVisitor->GetTypeNumber());
        return CTreeEntry::AcceptToTop(pVisitor);
    }
    // These names are the parts a path can have. The result is null for an unknown name and also
    // for a known one whose array has no child yet.
    CObArray* GetChildArrayByTypeName(const CString& typeName) override
    {
        if (typeName == L"Ordner")
            return m_Folders;
        if (typeName == L"Mappe")
            return m_Binders;
        return nullptr;
    }
    CTreeEntry* GetVisiblePredecessor(CObject* pChild) override
    {
        // The same variable goes to both searches, so what the folder search leaves in it is still
        // there when the binders are searched. Binders are tried only if the child was not found
        // among the folders.
        CTreeEntry* predecessor = nullptr;
        if (!FindVisiblePredecessor(m_Folders, pChild, predecessor))
            FindVisiblePredecessor(m_Binders, pChild, predecessor);
        return predecessor;
    }
    // Passes the document on to both child arrays, so binding the root binds the tree below it.
    void SetDocument(CObject* pDocument) override
    {
        CTreeEntry::SetDocument(pDocument);
        SetDocumentOfChildren(m_Folders, pDocument);
        SetDocumentOfChildren(m_Binders, pDocument);
    }
    CString GetFieldText(const CString& fieldName) override
    {
        auto found = fields.find(fieldName.str());
        // A field that was not set reads as empty, just like one set to an empty text, and a climb
        // for a value passes over both.
        return found != fields.end() ? CString(found->second) : CString();
    }

    void OnPrepareMove() override { hooks.push_back("prepare-move"); }
    void OnCopyCreated() override { hooks.push_back("copy-created"); }
    void OnCreated() override { hooks.push_back("created"); }
    void OnInserted() override { hooks.push_back("inserted"); }

    // The returned pointer is borrowed and ends with this record. Pass 0 as visible for a hidden
    // child.
    CWalkRecord* AddFolder(const wchar_t* name, int visible = 1)
    {
        auto* child = new CWalkRecord(name, visible); // owned by m_Folders
        AttachAsChild(child, m_Folders, this, 0);
        return child;
    }
    CWalkRecord* AddBinder(const wchar_t* name)
    {
        auto* child = new CWalkRecord(name); // owned by m_Binders
        AttachAsChild(child, m_Binders, this, 0);
        return child;
    }

    // Null until the first child is attached, and the same holds for m_Binders.
    CObArray* m_Folders = nullptr;
    CObArray* m_Binders = nullptr;
    CString m_Name;
    int m_Visible;
    std::map<std::wstring, std::wstring> fields;
    std::vector<int> acceptedTypes;
    std::vector<int> upTypes;
    std::vector<std::string> hooks;
};

// A document over one root record, which it hands every visitor, as the project
// document does.
class CWalkDocument : public CTreeDocument
{
public:
    // MFC deletes a document with this flag when it closes. The tests hold documents as local
    // objects, which must not delete themselves.
    CWalkDocument() { m_bAutoDelete = FALSE; }
    ~CWalkDocument() override { delete m_pRoot; }

    CTreeEntry* GetRootEntry() override { return m_pRoot; }
    void AcceptVisitor(CSpider* pVisitor) override
    {
        if (m_pRoot != nullptr)
            m_pRoot->Accept(pVisitor);
    }
    void AcceptPathVisitor(const CString& path, CSpider* pVisitor) override
    {
        // Logged before the root is checked, so the log shows that a path arrived even when there
        // is no tree to walk.
        acceptedPaths.push_back(path.str());
        if (m_pRoot != nullptr)
            m_pRoot->AcceptPath(path, pVisitor);
    }
    void SetCurrentEntry(CTreeEntry* pEntry) override { current = pEntry; }

    // Takes the record as root and binds the tree to the document.
    CWalkRecord* MakeRoot(const wchar_t* name = L"root")
    {
        // Frees the former tree, so pointers to its records become invalid with this call.
        delete m_pRoot;
        m_pRoot = new CWalkRecord(name);
        m_pRoot->SetDocument(this);
        return m_pRoot;
    }

    CWalkRecord* m_pRoot = nullptr;
    CTreeEntry* current = nullptr;
    std::vector<std::wstring> acceptedPaths;
};

// A progress window that records what the walk asks of it.
class CRecordingProgressWindow : public IProgressWindow
{
public:
    // Keeps a reference to the log, which therefore has to outlive the window. The destructor
    // writes to it as well.
    explicit CRecordingProgressWindow(std::vector<std::string>& log, int cancelOnPump)
        : m_log(log), m_cancelOnPump(cancelOnPump)
    {
        m_log.push_back("created");
    }
    ~CRecordingProgressWindow() override { m_log.push_back("destroyed"); }

    void SetRange(int lower, int upper) override
    {
        m_log.push_back("range " + std::to_string(lower) + " " + std::to_string(upper));
    }
    int SetStep(int step) override
    {
        m_log.push_back("step " + std::to_string(step));
        return 1;
    }
    // Returns the position before the change and writes no log entry.
    int SetPos(int position) override
    {
        const int previous = m_position;
        m_position = position;
        return previous;
    }
    // Moves on by one whatever width SetStep was given, since that width is merely logged. From
    // position 0 it goes to 1 and returns 0.
    int StepIt() override
    {
        m_log.push_back("step-it");
        return SetPos(m_position + 1);
    }
    void SetText(const CString& /*text*/) override {}
    void PumpMessages() override
    {
        m_log.push_back("pump");
        // Cancelling takes effect at the first pump, so a run that asks earlier still sees an
        // active window.
        if (m_cancelOnPump)
            m_cancelled = 1;
    }
    BOOL Cancelled() const override { return m_cancelled; }

private:
    std::vector<std::string>& m_log;
    int m_cancelOnPump;
    int m_cancelled = 0;
    int m_position = 0;
};

// A project tree view over a fake tree control.
class CFakeProjectTreeView : public IProjectTreeView
{
public:
    explicit CFakeProjectTreeView(ITreeControl* pTree = nullptr) : m_pTree(pTree) {}

    CTreeEntry* GetCurrentEntry() override { return current; }
    ITreeControl* GetTreeControl() override { return m_pTree; }
    HTREEITEM FindItemOfEntry(CTreeEntry* pEntry) override
    {
        auto found = items.find(pEntry);
        // Null for an entry the test has not put into items.
        return found != items.end() ? found->second : nullptr;
    }
    void CollapseItem(HTREEITEM hItem) override
    {
        // Logged before the call is passed on, so the log works without a tree control too.
        collapsed.push_back(hItem);
        if (m_pTree != nullptr)
            m_pTree->Collapse(hItem);
    }
    void CommitFormToEntry(int /*flag*/) override {}

    CTreeEntry* current = nullptr;
    std::map<CTreeEntry*, HTREEITEM> items;
    std::vector<HTREEITEM> collapsed;

private:
    ITreeControl* m_pTree;
};

// A shell installed for the life of the object, with an active document, an active
// project tree view and progress windows that tests choose.
class CWalkShell : public ITreeModelShell
{
public:
    CWalkShell() { SetTreeModelShell(this); }
    // Leaves no shell installed instead of restoring an earlier one.
    ~CWalkShell() override { SetTreeModelShell(nullptr); }
    // A copy would uninstall the shell in its destructor while the first object is still in use.
    CWalkShell(const CWalkShell&) = delete;
    CWalkShell& operator=(const CWalkShell&) = delete;

    void PostDocumentChanged() override { ++documentChangedPosts; }
    CTreeDocument* GetActiveTreeDocument() override { return activeDocument; }
    IProjectTreeView* GetActiveProjectTree() override { return activeView; }
    std::unique_ptr<IProgressWindow> CreateProgressWindow(const CString& title) override
    {
        // The title is logged even when no window follows, so a test can see that one was
        // requested.
        progressTitles.push_back(title.str());
        if (!showProgress)
            return nullptr;
        return std::make_unique<CRecordingProgressWindow>(progressLog, cancelOnPump);
    }

    int documentChangedPosts = 0;
    CTreeDocument* activeDocument = nullptr;
    IProjectTreeView* activeView = nullptr;
    bool showProgress = true;
    int cancelOnPump = 0;
    std::vector<std::wstring> progressTitles;
    std::vector<std::string> progressLog;
};
