#include "look/ToolbarProfile.h"

#include "platform/AppProfile.h"

namespace
{
class CAppProfileSection final : public IToolbarProfile
{
public:
    explicit CAppProfileSection(LPCTSTR section) : m_section(section) {}

    int GetInt(LPCTSTR entry, int nDefault) override
    {
        return static_cast<int>(GetProfileInt(m_section, entry, nDefault));
    }
    CString GetString(LPCTSTR entry, LPCTSTR lpszDefault) override
    {
        return GetProfileString(m_section, entry, lpszDefault);
    }
    void WriteInt(LPCTSTR entry, int nValue) override { WriteProfileInt(m_section, entry, nValue); }
    void WriteString(LPCTSTR entry, LPCTSTR value) override { WriteProfileString(m_section, entry, value); }
    void WriteTogether(const std::function<void()>& writes) override
    {
        CAppProfileBatch batch;
        writes();
    }

private:
    LPCTSTR m_section;
};
} // namespace

IToolbarProfile& GetAppToolbarProfile()
{
    static CAppProfileSection profile(L"Toolbar");
    return profile;
}

IToolbarProfile& GetAppSettingsProfile()
{
    static CAppProfileSection profile(L"Settings");
    return profile;
}

IToolbarProfile& GetAppPaneLayoutProfile()
{
    static CAppProfileSection profile(L"Arbeitsbereiche");
    return profile;
}
