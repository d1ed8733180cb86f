#include "shell/HelpTopic.h"

#include "options/Options.h"

namespace
{
// Set and read on the user-interface thread only.
CString g_strHelpTopic;
} // namespace

void SetHelpTopic(const CString& page)
{
    g_strHelpTopic = g_Options.GetHelpFilePath() + L"::/" + page;
}

CString GetHelpTopic()
{
    return g_strHelpTopic;
}
