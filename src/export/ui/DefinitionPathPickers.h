#pragma once
// The file pickers and program controls of a definition's form. The pickers: the text
// file (filter 10093) and the program (19054, over every file). A confirmed path goes
// into the edit as typed text would; a picked program whose path holds a blank goes in
// double quotes, so that it stays one program, and one holding a blank and a double
// quote is refused with 19766. Afterwards, confirmed or not, the form tells itself to
// show its record anew ("KELMOUPDATEDOCUMENT").

#include "platform/WinTypes.h"

class CNotifyChangeEdit;
class wxWindow;

// The folder picture of the buttons that open the pickers.
constexpr UINT PathPickerImage = 570;

void PickTextFileInto(wxWindow* pForm, CNotifyChangeEdit* pEdit);
void PickProgramInto(wxWindow* pForm, CNotifyChangeEdit* pEdit);

// The program's picker and wait flag are enabled, and its edit writable, exactly while
// the form may be edited and the start flag is checked.
void FollowProgramStartFlag(wxWindow* pForm, bool bEditable, int nStartBoxId, int nBrowseId, int nWaitBoxId,
                            int nProgramEditId);
