/*
 * Moves a directory and a flag between memory and the application profile as text, and can empty
 * or duplicate them. A loaded object is changed only in memory until SaveToProfile runs.
 */
#include "panes/CopyParameter.h"

#include "options/ProgramFolderMarkers.h"
#include "platform/AppProfile.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CCopyParameter, CObject, 1)

void CCopyParameter::Serialize(CArchive&)
{
}

void CCopyParameter::Reset()
{
    m_Verzeichnis.Empty();
    m_nCopyCompletely = 0;
}

CCopyParameter* CCopyParameter::Clone() const
{
    // Without an archive image a copy of the values is what an image would carry.
    auto* pCopy = new CCopyParameter; // the caller's
    pCopy->m_Verzeichnis = m_Verzeichnis;
    pCopy->m_nCopyCompletely = m_nCopyCompletely;
    return pCopy;
}

void CCopyParameter::LoadFromProfile()
{
    m_Verzeichnis = WithProgramFolder(GetProfileString(ProfileSection, DirectoryKey, L""));
    m_nCopyCompletely = GetProfileString(ProfileSection, CompletelyKey, L"N") != L"N" ? 1 : 0;
}

void CCopyParameter::SaveToProfile() const
{
    CAppProfileBatch batch;
    WriteProfileString(ProfileSection, DirectoryKey, m_Verzeichnis);
    // Every non-zero flag becomes "Y", so a flag of 2 comes back as 1 after the next load.
    WriteProfileString(ProfileSection, CompletelyKey, m_nCopyCompletely != 0 ? L"Y" : L"N");
}
