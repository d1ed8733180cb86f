/*
 * Fills both texts from the version functions, never from an archive.
 */
#include "app/Aboutbox.h"

#include "platform/Archive.h"
#include "shell/ProgramVersion.h"

IMPLEMENT_DYNCREATE(CAboutbox, CObject)

CAboutbox::CAboutbox()
{
    Refresh();
}

void CAboutbox::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return;
    int nVersion = 0;
    // Read even though unused, so that the archive stands behind it afterwards.
    ar >> nVersion;
    if (ar.m_strFileName == L".")
        Refresh();
}

void CAboutbox::Refresh()
{
    m_VersionText = BuildVersionText();
    m_BuildDateText = BuildBuildDateText();
}
