#include "folders/FolderClassRegistration.h"

#include "folders/ArchiveFolders.h"
#include "folders/Ordner.h"
#include "project/ProjectClassRegistration.h"

void EnsureFolderClassesRegistered()
{
    EnsureProjectClassesRegistered();
    EnsureClassesRegistered({RUNTIME_CLASS(COrdner)});
    InstallArchiveFolderSync();
}
