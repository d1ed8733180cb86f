/*
 * Checks the version number at the head of a value before its fields are read; the store version
 * changes only under NoUpdateMode.
 */
#include "panes/ParameterVersion.h"

#include "foundation/system/objects/ArchiveVersion.h"
#include "foundation/system/program/StartFlags.h"
#include "platform/Archive.h"

void ReadParameterVersion(CArchive& ar, int& nStoreVersion)
{
    int nVersion = 0;
    ar >> nVersion;
    if (nVersion != ParameterArchiveVersion)
        ThrowUnknownArchiveVersion(ar);
    if (NoUpdateMode)
        nStoreVersion = nVersion;
}
