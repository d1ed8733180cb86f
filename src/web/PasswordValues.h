#pragma once
// Two small values that hold password texts and edit them in modal dialogs with masked
// entry fields: CPassworteingabe asks for one password under a caption, CNeues_Passwort
// for a new password and its repetition, taken only when both are equal. They keep their
// texts in memory only: the archive image is one int32 0 and nothing else, so no password
// ever reaches a file, and nothing here logs or compares against a stored value.
//
// Edit shows the class's dialog through the editor the window side installs at start-up;
// without one, Edit answers FALSE and leaves the value alone.

#include "platform/CString.h"
#include "platform/Object.h"

#include <functional>

class CArchive;
class wxWindow;

// What both values share: a first and a second text and an unused word.
class CPasswordValue : public CObject
{
    DECLARE_DYNAMIC(CPasswordValue)
public:
    ~CPasswordValue() override;

    // Writes one int32 0; loading reads it and, except from a clone archive (file name
    // "."), clears both texts.
    void Serialize(CArchive& ar) override;
    virtual CString GetFirst() const { return m_First; }
    virtual void SetFirst(const CString& text) { m_First = text; }
    virtual CString GetSecond() const { return m_Second; }
    virtual void SetSecond(const CString& text) { m_Second = text; }
    // TRUE after OK (the value then holds the entered texts); FALSE leaves it unchanged.
    virtual BOOL Edit(wxWindow* pParent) = 0;
    // Both texts become empty.
    virtual void Clear();

protected:
    CPasswordValue() = default;

private:
    CString m_First;
    CString m_Second;
    int m_nUnused = 0;
};

// First text: the dialog's caption; second text: the password.
class CPassworteingabe : public CPasswordValue
{
    DECLARE_SERIAL(CPassworteingabe)
public:
    CPassworteingabe() = default;
    BOOL Edit(wxWindow* pParent) override;
};

// First text: the new password; second text: its repetition.
class CNeues_Passwort : public CPasswordValue
{
    DECLARE_SERIAL(CNeues_Passwort)
public:
    CNeues_Passwort() = default;
    BOOL Edit(wxWindow* pParent) override;
};

// Runs the value's dialog modally over the parent; TRUE after OK.
using PassworteingabeEditor = std::function<BOOL(CPassworteingabe& value, wxWindow* pParent)>;
using NeuesPasswortEditor = std::function<BOOL(CNeues_Passwort& value, wxWindow* pParent)>;
// Empty editors take the dialogs away again.
void SetPasswordEditors(PassworteingabeEditor entry, NeuesPasswortEditor newPassword);
