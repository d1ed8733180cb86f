/*
 * Keeps the one installed folder-name function and calls it; without one it answers FALSE and
 * leaves both texts untouched.
 */
#include "folders/FolderNamePrompt.h"

namespace
{
FolderNamePrompt& Installed()
{
    static FolderNamePrompt prompt;
    return prompt;
}
} // namespace

void SetFolderNamePrompt(FolderNamePrompt prompt)
{
    Installed() = std::move(prompt);
}

BOOL PromptFolderName(CString& bezeichner, CString& pfad)
{
    return Installed() ? Installed()(bezeichner, pfad) : FALSE;
}
