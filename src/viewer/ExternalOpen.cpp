/*
 * Both functions share one function-local static opener, created at first use; while it is empty,
 * a path goes to xdg-open.
 */
#include "viewer/ExternalOpen.h"

#include "foundation/system/processes/Exec.h"

namespace
{
ExternalOpener& Opener()
{
    static ExternalOpener opener;
    return opener;
}
} // namespace

void OpenFileExternally(const CString& path)
{
    if (Opener())
        Opener()(path);
    else
        Exec(L"xdg-open", {path}, FALSE);
}

void SetExternalOpener(ExternalOpener opener)
{
    Opener() = std::move(opener);
}
