#include "folders/FolderClassRegistration.h"

#include "folders/FolderHelpers.h"
#include "folders/Ordner.h"
#include "project/ArchiveBinderCopyIn.h"
#include "project/ProjectClassRegistration.h"

void EnsureFolderClassesRegistered()
{
    EnsureProjectClassesRegistered();
    EnsureClassesRegistered({RUNTIME_CLASS(COrdner)});
    SetArchiveBinderCopyIn(&CopyBinderInto);
}
