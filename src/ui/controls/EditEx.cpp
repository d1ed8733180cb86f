/*
 * Makes a text control in two steps: the constructor binds the handlers, and Create makes the
 * window after PreCreateWindow has adjusted the style. Typed characters run through
 * HandleCharEvent to the virtual OnCharEvent, and the context menu is loaded afresh for each
 * request. An event that is not skipped ends here; a skipped one gets the toolkit's usual
 * handling.
 */
#include "ui/controls/EditEx.h"

#include "platform/Menu.h"
#include "platform/wx/WxMenu.h"
#include "ui/controls/ControlBeep.h"
#include "ui/controls/TypedCharacter.h"

#include <cstdlib>
#include <wx/menu.h>

CEditEx::CEditEx()
{
    Bind(wxEVT_CHAR, &CEditEx::HandleCharEvent, this);
    Bind(wxEVT_CONTEXT_MENU, &CEditEx::OnContextMenu, this);
}

bool CEditEx::Create(wxWindow* pParent, wxWindowID id, const wxString& value, const wxPoint& pos,
                     const wxSize& size, long style)
{
    PreCreateWindow(style);
    if (!wxTextCtrl::Create(pParent, id, value, pos, size, style))
        return false;
    // A new edit starts with all its text selected.
    SetSelection(-1, -1);
    ShowPosition(GetInsertionPoint());
    return true;
}

void CEditEx::PreCreateWindow(long&) {}

// The sign of the height is dropped, so -13 and 13 both ask for 13 pixels; the width 0 leaves the
// width to the font.
void CEditEx::SetCourierFont(int nHeight)
{
    wxFontInfo info = nHeight != 0 ? wxFontInfo(wxSize(0, std::abs(nHeight))) : wxFontInfo();
    m_CourierFont = wxFont(info.FaceName(wxT("Courier new")).Weight(wxFONTWEIGHT_NORMAL));
    SetFont(m_CourierFont);
    Refresh();
}

// Backspace and Enter have a character code and so do reach OnCharEvent.
void CEditEx::HandleCharEvent(wxKeyEvent& event)
{
    if (event.GetUnicodeKey() == WXK_NONE || event.GetUnicodeKey() == WXK_DELETE)
    {
        event.Skip();
        return;
    }
    OnCharEvent(event);
}

void CEditEx::OnCharEvent(wxKeyEvent& event)
{
    if (m_pCharacterFilter)
    {
        const UINT nChar = static_cast<UINT>(GetTypedCharacter(event));
        if (!m_pCharacterFilter->AcceptChar(nChar, 1, event.GetRawKeyFlags()))
        {
            MessageBeep(0);
            return;
        }
    }
    event.Skip();
}

void CEditEx::OnContextMenu(wxContextMenuEvent& event)
{
    if (m_nContextMenuId != 0)
    {
        CMenu menu;
        CMenu* pPopup = menu.LoadMenu(m_nContextMenuId) ? menu.GetSubMenu(0) : nullptr;
        if (pPopup)
        {
            // The menu's commands come to the edit and, unhandled, go on to its parents.
            std::unique_ptr<wxMenu> pShown = MakeWxMenu(*pPopup);
            // PopupMenu returns once the menu is closed, so pShown lives long enough.
            PopupMenu(pShown.get());
            return;
        }
    }
    event.Skip();
}
