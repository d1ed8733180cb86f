#pragma once
// The document of one open project: it owns the root record CProjekt and reads and
// writes the project file (".orp"): a 32-bit document layout 1, then the project's
// own image (Projekt.h). Around loading and saving it starts the walks and the job
// that keep the rest of the program in step with the project.

#include "model/TreeDocument.h"

class CFrameWnd;
class CProjekt;

class CORVA_Dokument : public CTreeDocument
{
    DECLARE_SERIAL(CORVA_Dokument)
public:
    CORVA_Dokument();
    ~CORVA_Dokument() override;

    // The framework's step, then the opened observers, the project's after-read hook,
    // the children check and the refresh job.
    BOOL OnNewDocument() override;
    // The framework's step, the tree bound to the document, the children check and the
    // refresh job; the tree view tells the opened observers when it is first filled.
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    // Views commit pending form edits (hint 7) before the file is written; after a
    // successful save every changed folder writes its info file.
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    // The jobs that refer to this project go unrun, others stay; then the closing.
    void OnCloseDocument() override;
    // The frame-closing hook: the project's jobs go unrun.
    virtual void PreCloseFrame(CFrameWnd* pFrame);
    // The project empties itself; it, its name and its versions stay.
    void DeleteContents() override;
    // A document layout other than 1 fails the load with the archive's bad-schema error.
    void Serialize(CArchive& ar) override;

    int IsDragDropAllowed() override;
    void ReplaceRootEntry(CObject* pEntry) override;
    void InsertIntoTree(ITreeControl* pTree) override;
    void AcceptPathVisitor(const CString& path, CSpider* pVisitor) override;
    void AcceptVisitor(CSpider* pVisitor) override;
    CTreeEntry* GetRootEntry() override;
    void SetRootEntry(CObject* pEntry) override;

    int GetViewState() const { return m_ViewState; }
    void SetViewState(int state) { m_ViewState = state; }
    CProjekt* GetProjekt() const { return m_pProjekt; }
    // The project's name as the user sees it: its file's name, or its "Bezeichnung"
    // while it has no file yet.
    CString GetProjectName() const;
    int GetStoreVersion() const { return m_StoreVersion; }
    // The document has one layout: only 1 is taken; 0, changing nothing, otherwise.
    int SetStoreVersion(int version);

    // A new document read from a "." copy of this one: the project's own fields,
    // without its archives. The caller owns it; framework exceptions pass on.
    CORVA_Dokument* Clone() const;

private:
    void StartProjectChecks();

    int m_ViewState = 0;
    CProjekt* m_pProjekt;
    int m_StoreVersion = 1;
};

// Set once a project was created or opened, never cleared: the tree view rebuilds
// its whole tree only from then on.
BOOL IsProjectLoaded();
