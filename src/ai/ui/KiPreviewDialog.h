#pragma once
// The check of an AI answer before it is written: the four parts of the answer in
// edits, a map of which part goes into which field, and the choice to overwrite the
// document's fields or to fill only the empty ones. The file-name suggestion is only
// shown; "Als Bezeichnung" takes it, underscores as blanks, into the description.

#include "ai/ui/KiDialogBuilding.h"

class CKiPreviewDialog : public CKiDialogBase
{
public:
    // dpi 0 takes the window's resolution.
    CKiPreviewDialog(const CString& description, const CString& fileName, const CString& date, const CString& summary,
                     wxWindow* pParent, int dpi = 0);

    // wxID_OK with a mode of 1 or 2, else wxID_CANCEL with mode 0.
    int DoModal() { return ShowModal(); }

    int Mode() const { return m_mode; }
    const CString& Description() const { return m_description; }
    const CString& Date() const { return m_date; }
    const CString& Summary() const { return m_summary; }

private:
    void Take(int mode);
    void TakeFileName();

    CString m_description;
    CString m_fileName;
    CString m_date;
    CString m_summary;
    int m_mode = 0;
};
