#pragma once
// Installs the folders' part of an archive's reconciliation (project/ArchiveFolderSync.h).

void InstallArchiveFolderSync();
