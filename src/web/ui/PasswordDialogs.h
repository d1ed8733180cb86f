#pragma once
// The two password dialogs: 10154 "Passworteingabe" asks for one password under the
// value's first text as caption, 10155 "Neues Passwort" for a new password and its
// repetition and closes with OK only when both are equal, code unit by code unit;
// otherwise the error window says 10156 and the dialog stays open with both entries as
// typed. The entries are masked, their text goes into no tip, status text or log. OK and
// Cancel carry the images 565 and 566.

#include "ui/dialogs/PlainDialog.h"

#include <map>
#include <vector>

class CNeues_Passwort;
class CNotifyChangeEdit;
class CPassworteingabe;

// A row of the dialog: a label and its masked edit, placed in dialog units.
struct PasswordDialogRow
{
    int nLabelId;
    const wchar_t* label;
    int nEditId;
    // The name the edit is given.
    const wchar_t* editName;
    int y;
};

class CPasswordDialog : public CPlainDialog
{
public:
    static constexpr int OkId = 1;
    static constexpr int CancelId = 2;
    static constexpr COLORREF EditBackground = RGB(255, 255, 225);

    // The text buffer of the edit with the id.
    CString& Buffer(int nEditId) { return m_Buffers[nEditId]; }

protected:
    // The template's height and the top of its buttons in dialog units.
    CPasswordDialog(UINT nIDTemplate, const CString& caption, int nHeightUnits, int nButtonY,
                    std::vector<PasswordDialogRow> rows, wxWindow* pParent);

    BOOL CreateTemplateControls() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // The first exchange's own step; nothing here.
    virtual void PrepareControls() {}

private:
    // Names, fonts, images and the class's own step, the first time only.
    void PrepareOnce();
    void OnSize(wxSizeEvent& event);
    // The rows at their template places, moved down where a row is drawn higher.
    void PlaceControls();

    std::vector<PasswordDialogRow> m_Rows;
    std::map<int, CString> m_Buffers;
    int m_nHeightUnits;
    int m_nButtonY;
    bool m_bPrepared = false;
    bool m_bPlacing = false;
};

class CPassworteingabe_Dialog : public CPasswordDialog
{
public:
    static constexpr UINT TemplateId = 10154;
    static constexpr int PasswortEditId = 5501;
    static constexpr int PasswortLabelId = 5500;

    CPassworteingabe_Dialog(CPassworteingabe* pValue, wxWindow* pParent);

protected:
    // The value's first text becomes the caption.
    void PrepareControls() override;

private:
    CPassworteingabe* m_pValue;
};

class CNeues_Passwort_Dialog : public CPasswordDialog
{
public:
    static constexpr UINT TemplateId = 10155;
    static constexpr int PasswortEditId = 5503;
    static constexpr int PasswortLabelId = 5502;
    static constexpr int WiederholungEditId = 5501;
    static constexpr int WiederholungLabelId = 5500;

    CNeues_Passwort_Dialog(CNeues_Passwort* pValue, wxWindow* pParent);

protected:
    // Both entries equal, else the mismatch shown.
    bool CheckInput() override;

private:
    CNeues_Passwort* m_pValue;
};

// Lets the password values' Edit run these dialogs. Called once at start-up.
void InstallPasswordDialogs();
