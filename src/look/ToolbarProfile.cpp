/*
 * Routes the tool bar code's reads and writes to the "Toolbar" section of the application profile,
 * through one shared object behind an interface.
 */
#include "look/ToolbarProfile.h"

#include "platform/AppProfile.h"

namespace
{
constexpr LPCTSTR ToolbarSection = L"Toolbar";

class CAppToolbarProfile final : public IToolbarProfile
{
public:
    int GetInt(LPCTSTR entry, int nDefault) override
    {
        return static_cast<int>(GetProfileInt(ToolbarSection, entry, nDefault));
    }
    CString GetString(LPCTSTR entry, LPCTSTR lpszDefault) override
    {
        return GetProfileString(ToolbarSection, entry, lpszDefault);
    }
    void WriteInt(LPCTSTR entry, int nValue) override { WriteProfileInt(ToolbarSection, entry, nValue); }
    void WriteString(LPCTSTR entry, LPCTSTR value) override
    {
        WriteProfileString(ToolbarSection, entry, value);
    }
    void WriteTogether(const std::function<void()>& writes) override
    {
        // The batch lives until the function returns, so it encloses every write the callback
        // makes, even when the callback throws.
        CAppProfileBatch batch;
        writes();
    }
};
} // namespace

IToolbarProfile& GetAppToolbarProfile()
{
    static CAppToolbarProfile profile;
    return profile;
}
