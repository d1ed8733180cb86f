#pragma once
// Installs the folders' part of an archive's reconciliation (project/ArchiveFolderSync.h)
// and of its commands on binders and folders (project/ArchiveChildCommands.h).

void InstallArchiveFolderSync();
void InstallArchiveChildCommands();
