/*
 * Keeps the installed function in a local static, built on first use, so that start-up code can
 * set it at any point.
 */
#include "project/ArchiveFolderSync.h"

namespace
{
ArchiveSubDirectorySync& Installed()
{
    static ArchiveSubDirectorySync sync;
    return sync;
}
} // namespace

void SetArchiveSubDirectorySync(ArchiveSubDirectorySync sync)
{
    Installed() = std::move(sync);
}

const ArchiveSubDirectorySync& GetArchiveSubDirectorySync()
{
    return Installed();
}
