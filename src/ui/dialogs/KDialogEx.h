#pragma once
// The base of the program's small dialogs. DoModal runs its own loop: the dialog is
// made modeless from its template, the main window is disabled, and messages are pumped
// until the dialog hides itself. Every dialog answers command 9999 (a new layout is
// wanted) with a size event of 0 x 0, on which its size handler lays it out.
//
// A subclass passes its template id, makes its template's controls in CreateTemplateControls,
// copies its parameter object's values into its fields in LoadParameters, builds its
// layout in OnInitDialog before calling the base, and exchanges the fields with the
// controls in DoDataExchange. After DoModal answered 1 the caller writes the fields back.

#include "platform/CString.h"
#include "platform/wx/DataExchange.h"

#include <wx/dialog.h>

class CKDialogEx : public wxDialog, public CDataExchangeWindow
{
public:
    explicit CKDialogEx(UINT nIDTemplate, wxWindow* pParentWnd = nullptr);

    // Records both and answers TRUE; it makes no window.
    virtual BOOL Create(UINT nIDTemplate, wxWindow* pParentWnd);
    // 1 after OK, 2 after Cancel or Esc, 0 when other code hid the dialog, -1 when the
    // dialog can't be made (the main window then stays enabled).
    virtual int DoModal();
    // Result 1; ends the dialog when the exchange from the controls passes.
    virtual void OnOK();
    // Result 2 and ends the dialog.
    virtual void OnCancel();
    virtual void LoadParameters() {}
    // Sends the dialog a size event with its client size.
    void RecalcLayout();

    UINT GetTemplateId() const { return m_nIDTemplate; }
    wxWindow* GetParentWnd() const { return m_pParentWnd; }
    int GetResult() const { return m_nResult; }

protected:
    // The frame of the template: caption, size in pixels and whether the user may resize.
    void SetTemplateFrame(const CString& caption, const wxSize& size, bool resizable);
    // Makes the template's controls in the new window; FALSE when one can't be made.
    virtual BOOL CreateTemplateControls() { return TRUE; }
    // Runs the exchange into the controls; the answer tells whether the focus was left
    // as it is.
    virtual BOOL OnInitDialog();
    // A command from a menu, an accelerator or a button of the dialog: 9999, IDOK and
    // IDCANCEL here. TRUE when it was handled.
    virtual BOOL OnCommand(int nId);

    int m_nResult = 0;

private:
    BOOL CreateFromTemplate();
    void OnCommandEvent(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);

    wxWindow* m_pParentWnd = nullptr;
    UINT m_nIDTemplate = 0;
    CString m_TemplateCaption;
    wxSize m_TemplateSize = wxDefaultSize;
    bool m_bTemplateResizable = false;
};
