#pragma once
// The controls every navigation pane builds the same way: the pane window itself on the
// panes' grey, the image buttons with their tooltips, the filter label and the filter
// edit whose every change reschedules the pane's delayed search, and the repaint after
// a new layout. Each maker returns null when the control can't be made; a control made
// is a child of the pane, which deletes it.

#include "platform/CString.h"
#include "ui/fonts/UiFonts.h"

#include <wx/gdicmn.h>

#include <initializer_list>

class CAbstractLayout;
class CMFCButton;
class CNotifyChangeEdit;
class CTransparentStatic;
class wxPanel;
class wxWindow;

// The pane window with its children clipped, on the panes' background.
bool CreatePaneWindow(wxPanel& pane, wxWindow* pParent, wxWindowID nId);

// The list made by its own Create(parent, id), in the pane's font.
template <class List> List* MakePaneList(wxWindow* pPane, int nId)
{
    auto* pList = new List; // a child of the pane once made
    if (!pList->Create(pPane, nId))
    {
        delete pList;
        return nullptr;
    }
    SetWindowUiFont(pPane, pList, false);
    return pList;
}

// A flat button with the text of the string id (none for 0: an image button), the PNG
// resource (0 for none) and the tooltip, in the pane's font.
CMFCButton* MakePaneButton(wxWindow* pPane, int nId, UINT nTextId, UINT nImageId, const CString& tooltip);
// The button's text anew from the string table after a change of language; none for 0.
void SetPaneButtonText(CMFCButton& button, UINT nTextId);
// The first tooltip text with the second below it after a line break; the first alone
// when the second id is 0.
CString JoinTooltipTexts(UINT nFirstId, UINT nSecondId);

// The label "Filter" before a pane's text field, on the panes' background.
CTransparentStatic* MakeFilterLabel(wxWindow* pPane, int nId);
// An empty text field in the pane's font; every change, typed or set, calls the
// rescheduling of the pane's search.
CNotifyChangeEdit* MakeFilterEdit(wxWindow* pPane, int nId, void (*scheduleAfterChange)());

// The pane and each child paint anew after the pane laid them out for a new size.
void RefreshPaneAndChildren(wxWindow* pPane);

// The first of the pane's arrangements, widest first, whose least width fits its client
// area; the last one when none does.
CAbstractLayout& LayoutForWidth(wxWindow* pPane, std::initializer_list<CAbstractLayout*> layouts);
