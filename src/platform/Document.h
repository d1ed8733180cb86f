#pragma once
// A document: the data behind one or more views, with its file path, title and
// modified flag. It reads and writes its file through Serialize; the window layer
// owns the frames that show it.

#include "platform/CString.h"
#include "platform/Object.h"
#include "platform/WinTypes.h"

#include <vector>

class CException;
class CFrameWnd;
class CView;

class CDocument : public CObject
{
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument() = default;
    // Views still attached are let go; they belong to their frames.
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // The title becomes the path's file name.
    virtual void SetPathName(LPCTSTR lpszPathName);

    virtual BOOL IsModified();
    virtual void SetModifiedFlag(BOOL bModified = TRUE);

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const;
    // The view at the position; the position moves on, to null after the last view.
    CView* GetNextView(POSITION& rPosition) const;
    // Every view but the sender gets OnUpdate, in the order they were added.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    // Empties the document; the base holds no data.
    virtual void DeleteContents();
    // Empties the document and forgets its path.
    virtual BOOL OnNewDocument();
    // Empties the document and reads the file through Serialize. A file that cannot be
    // read is reported and leaves the document empty.
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    // Writes the document through Serialize to a new file beside the old one and
    // renames it over the old one, so a failure leaves the old file whole.
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    // Empties the document and, for an auto-delete document, deletes it.
    virtual void OnCloseDocument();

    // Whether the frame may close, as far as the document is concerned.
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    // TRUE when the document may be closed. The base cannot ask the user, so it keeps
    // a modified document open; document classes that can be saved ask.
    virtual BOOL SaveModified();
    // Saves under the document's path; FALSE when it has none or the save failed.
    virtual BOOL DoFileSave();
    // Saves under the path and, with bReplace, takes it as the document's path.
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);

    // OnCloseDocument deletes the document when set.
    BOOL m_bAutoDelete = TRUE;

protected:
    // Shows what went wrong while the file was read or written; the message names the file.
    virtual void ReportSaveLoadException(CException* e);

    CString m_strTitle;
    CString m_strPathName;
    BOOL m_bModified = FALSE;

private:
    std::vector<CView*> m_views;
};
