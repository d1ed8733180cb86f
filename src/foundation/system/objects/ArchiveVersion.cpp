/*
 * Raises the bad-schema exception with the archive's file name attached.
 */
#include "foundation/system/objects/ArchiveVersion.h"

void ThrowUnknownArchiveVersion(const CArchive& ar)
{
    AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
}
