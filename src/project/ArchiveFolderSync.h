#pragma once
// The folders' part of an archive's reconciliation: the folders build on the projects,
// so they install it when their classes are registered. Without it an archive takes
// in only its own files.

#include "platform/CString.h"

#include <functional>

class CVerzeichnis;

// Finds or creates the archive's top folder for the sub-directory (its info file read
// into a new one) and reconciles it, deeply or one level.
using ArchiveSubDirectorySync = std::function<void(CVerzeichnis& archive, const CString& name, int deep)>;

// An empty function removes it.
void SetArchiveSubDirectorySync(ArchiveSubDirectorySync sync);
const ArchiveSubDirectorySync& GetArchiveSubDirectorySync();
