#pragma once
// Controls made in code with an empty place, which the layout sets later. Each gets the
// system message font; each answers FALSE, and sets no font, when it can't be made.

#include "platform/CString.h"

class CMenu;
class CMFCButton;
class CMFCMenuButton;
class CTransparentStatic;
class wxChoice;
class wxWindow;

// A flat button with face colour 0xE0E0E0 and the PNG resource as image (none for 0).
BOOL CreateImageButton(CMFCButton& button, const CString& text, wxWindow* pParent, int nId,
                       UINT nBitmapResId);
// A button that drops down the first submenu of the menu resource, which is loaded into
// the menu. Fails, and leaves no menu loaded and no button made, without a menu object
// or when the resource or its first submenu is missing.
BOOL CreateMenuButton(CMFCMenuButton& button, CMenu* pMenu, const CString& text, wxWindow* pParent, int nId,
                      UINT nMenuResId);
// After a change of language: the menu resource loaded anew into the menu, its first
// submenu given to the button, and the button's text. FALSE, with the button's menu and
// text as they were, when the resource or its first submenu is missing.
BOOL ReloadMenuButton(CMFCMenuButton& button, CMenu& menu, const CString& text, UINT nMenuResId);
// A label that draws itself, its text centred vertically.
BOOL CreateOwnerDrawStatic(CTransparentStatic& label, const CString& text, wxWindow* pParent, int nId);
// A drop-down list without an edit, not sorted.
BOOL CreateDropDownList(wxChoice& list, wxWindow* pParent, int nId);
