#pragma once
// The program-wide help address: the help file with the topic page of the form that
// was activated last. Empty until a form sets it.

#include "platform/CString.h"

// Every record form calls this when it is activated, with "FormC" + its class's name + ".htm".
void SetHelpTopic(const CString& page);
// The address the help command opens: the help file's path, "::/" and the page.
CString GetHelpTopic();
