#pragma once
// A docking pane's layout in whatever area the dock gives it: the layout places every
// child, then the children that do not fit in the client area are left out rather than
// cut at its edges. A scrolling child, when named, is cut to the area instead, as long as
// it keeps its best size there; below that it is left out too.

class CAbstractLayout;
class wxWindow;

void LayOutWhatFits(wxWindow* pPane, CAbstractLayout& layout, wxWindow* pScrolling = nullptr);
