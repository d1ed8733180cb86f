/*
 * Builds texts with a file name in them and passes failures on; FailWith lets callers set a
 * message and return false in one statement.
 */
#include "shell/SettingsMessages.h"

CString ConfigFileMessage(const wchar_t* pattern, const CString& path)
{
    CString text;
    text.Format(pattern, path.GetString());
    return text;
}

bool FailWith(CString* message, const CString& text)
{
    if (message != nullptr)
        *message = text;
    return false;
}
