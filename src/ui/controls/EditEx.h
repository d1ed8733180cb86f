#pragma once
// The program's edit: a text control with an optional character filter, an optional
// context menu loaded from a menu resource and an optional fixed-pitch font.

#include "platform/CString.h"

#include <wx/textctrl.h>

// Decides whether a typed character may enter an edit.
class ICharacterFilter
{
public:
    virtual ~ICharacterFilter() = default;
    // Non-zero accepts the character.
    virtual BOOL AcceptChar(UINT nChar, UINT nRepCnt, UINT nFlags) = 0;
};

class CEditEx : public wxTextCtrl
{
public:
    CEditEx();
    ~CEditEx() override = default;

    bool Create(wxWindow* pParent, wxWindowID id, const wxString& value = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

    // The filter is not owned and must outlive the edit; null takes it away.
    void SetCharacterFilter(ICharacterFilter* pFilter) { m_pCharacterFilter = pFilter; }
    ICharacterFilter* GetCharacterFilter() const { return m_pCharacterFilter; }
    // 0 leaves the toolkit's own edit menu.
    void SetContextMenuId(UINT nMenuId) { m_nContextMenuId = nMenuId; }
    UINT GetContextMenuId() const { return m_nContextMenuId; }

    // "Courier new" at the height in pixels (0: the default size), kept by the edit.
    void SetCourierFont(int nHeight);

    // Whether Enter starts a new line: only in multi-line edits that ask for it.
    virtual bool WantsReturn() const { return false; }

protected:
    // Adds the edit kind's own styles before the window is made.
    virtual void PreCreateWindow(long& style);
    // A typed character (keys without a character never come here). Here: a character
    // the filter refuses beeps and is dropped.
    virtual void OnCharEvent(wxKeyEvent& event);

private:
    // Keys without a character (arrows, Delete, function keys) are the toolkit's.
    void HandleCharEvent(wxKeyEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);

    ICharacterFilter* m_pCharacterFilter = nullptr;
    wxFont m_CourierFont;
    UINT m_nContextMenuId = 0;
};
