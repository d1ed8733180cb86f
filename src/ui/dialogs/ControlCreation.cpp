/*
 * Creates buttons, labels and drop-down lists that share the system message font, the buttons also
 * a flat face colour. Each function first creates the window and returns FALSE if that fails;
 * colour, image and font follow, as they are applied to an existing control. The control objects
 * come from the caller, which keeps them. Only the menu button has something to undo on failure,
 * namely the menu it loaded.
 */
#include "ui/dialogs/ControlCreation.h"

#include "platform/Menu.h"
#include "ui/dialogs/MFCMenuButton.h"
#include "ui/dialogs/TransparentStatic.h"
#include "ui/fonts/UiFonts.h"

#include <wx/choice.h>

namespace
{
// A light grey. All three channels are equal, so the blue-green-red order of a COLORREF makes no
// difference.
constexpr COLORREF ButtonFaceColour = 0xE0E0E0;
} // namespace

BOOL CreateImageButton(CMFCButton& button, const CString& text, wxWindow* pParent, int nId, UINT nBitmapResId)
{
    // A button with only an image is as wide as its image, not as the toolkit's text buttons.
    const long fit = text.IsEmpty() ? wxBU_EXACTFIT : 0;
    // The text style bit is added to the borderless style, so a button with a caption keeps the
    // toolkit's usual minimum width.
    if (!button.Create(pParent, nId, wxString(text.GetString()), wxDefaultPosition, wxDefaultSize,
                       wxBORDER_NONE | fit))
        return FALSE;
    button.SetFaceColor(ButtonFaceColour, TRUE);
    // Resource number 0 means a button without an image.
    if (nBitmapResId != 0)
        button.SetImage(nBitmapResId);
    ApplySystemMessageFont(&button);
    return TRUE;
}

BOOL CreateMenuButton(CMFCMenuButton& button, CMenu* pMenu, const CString& text, wxWindow* pParent, int nId,
                      UINT nMenuResId)
{
    // A menu object that holds a menu already loads nothing.
    if (pMenu == nullptr || !pMenu->LoadMenu(nMenuResId))
        return FALSE;
    // The button drops down the first submenu of the loaded menu, so the resource must have one at
    // position 0.
    CMenu* pDropDown = pMenu->GetSubMenu(0);
    if (pDropDown == nullptr || !button.Create(pParent, nId, wxString(text.GetString()), wxDefaultPosition,
                                               wxDefaultSize, wxBORDER_NONE))
    {
        // Unloads what was loaded above. If the menu stayed in pMenu, another attempt with the
        // same object would fail at LoadMenu.
        pMenu->DestroyMenu();
        return FALSE;
    }
    button.SetFaceColor(ButtonFaceColour, TRUE);
    button.SetMenu(*pDropDown);
    button.SizeToContent();
    ApplySystemMessageFont(&button);
    return TRUE;
}

BOOL CreateOwnerDrawStatic(CTransparentStatic& label, const CString& text, wxWindow* pParent, int nId)
{
    if (!label.Create(pParent, nId, wxString(text.GetString())))
        return FALSE;
    ApplySystemMessageFont(&label);
    return TRUE;
}

BOOL CreateDropDownList(wxChoice& list, wxWindow* pParent, int nId)
{
    // The list starts without entries; filling it is left to the caller.
    if (!list.Create(pParent, nId))
        return FALSE;
    ApplySystemMessageFont(&list);
    return TRUE;
}
