#pragma once
// Shows the information page for a file in the viewer's browser; a web address is shown
// as it is instead.

#include "foundation/system/files/Filename.h"

class CFoto_1;

void ShowViewerInfoPage(CFoto_1& pane, const CFilename& file, const CString& heading, const CString& message);
