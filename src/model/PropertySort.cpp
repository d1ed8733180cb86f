/*
 * Keeps the sort property and setting beside the array and copies the array through an archive
 * image.
 */
#include "model/PropertySort.h"

#include "foundation/system/objects/ArchiveImages.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CPropertySort, CObArray, 1)

CString CPropertySort::GetSortPropertyName() const
{
    return m_SortPropertyName;
}

void CPropertySort::SetSortPropertyName(const CString& name)
{
    m_SortPropertyName = name;
}

int CPropertySort::GetSortSetting() const
{
    return m_SortSetting;
}

void CPropertySort::SetSortSetting(int setting)
{
    m_SortSetting = setting;
}

void CPropertySort::Reset()
{
    m_SortPropertyName.Empty();
    m_SortSetting = 0;
}

CPropertySort* CPropertySort::Clone() const
{
    // The class adds no Serialize of its own, so the name and the setting do not travel through
    // the archive.
    return static_cast<CPropertySort*>(CloneByArchiveImage(*this, RUNTIME_CLASS(CPropertySort)));
}
