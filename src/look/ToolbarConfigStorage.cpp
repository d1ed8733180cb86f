/*
 * Moves the tool bar configuration between the profile and the caller's ToolbarState. Loading
 * works down a chain of sources until one gives at least one bar, and it writes nothing back to
 * the profile. Applying puts a new configuration into the state, saves it and then calls the
 * rebuild hook, which is the only thing kept here between calls.
 */
#include "look/ToolbarConfigStorage.h"

#include "foundation/text/numbers/NumberTexts.h"
#include "look/DefaultToolbarFile.h"
#include "look/ToolbarCommands.h"
#include "look/ToolbarEntryList.h"
#include "look/ToolbarProfile.h"

#include <algorithm>

namespace
{
// The hook lives in a function-local static, built on first use, so it can be set at any time
// during start-up. The setter and ApplyToolbarConfig share it through the reference.
std::function<void()>& RebuildHook()
{
    static std::function<void()> rebuild;
    return rebuild;
}

CString Numbered(LPCWSTR entry, int nBar)
{
    return entry + IntToStr(nBar);
}

int ReadInt(IToolbarProfile* pProfile, LPCWSTR entry, int nDefault)
{
    return pProfile == nullptr ? nDefault : pProfile->GetInt(entry, nDefault);
}

CString ReadString(IToolbarProfile* pProfile, LPCWSTR entry)
{
    return pProfile == nullptr ? CString() : pProfile->GetString(entry, L"");
}

int UsableIconSize(int nSize, int nOtherwise)
{
    return IsToolbarIconSize(nSize) ? nSize : nOtherwise;
}
} // namespace

void LoadToolbarConfig(ToolbarState& state, IToolbarProfile* pProfile)
{
    state.m_nToolbarIconSize =
        UsableIconSize(ReadInt(pProfile, L"IconSize", DefaultToolbarIconSize), DefaultToolbarIconSize);
    state.m_toolbarConfigs.clear();
    // A stored count that is too large is cut to the maximum; a negative one skips the loop and
    // leads on to the other sources.
    const int count = std::min(ReadInt(pProfile, L"Count", 0), MaxToolbarCount);
    for (int i = 0; i < count; ++i)
    {
        // Bar 0 keeps its empty name, whatever "Name0" holds.
        ToolbarConfig config;
        if (i > 0)
            config.name = ReadString(pProfile, Numbered(L"Name", i));
        // Refused ids drop out here; a bar left without entries still counts as a bar.
        config.entries = ParseToolbarEntries(ReadString(pProfile, Numbered(L"Buttons", i)), IsToolbarCommand);
        config.visible = ReadInt(pProfile, Numbered(L"Visible", i), 1) != 0;
        state.m_toolbarConfigs.push_back(std::move(config));
    }
    if (!state.m_toolbarConfigs.empty())
        return;
    const std::vector<ToolbarEntry> older =
        ParseToolbarEntries(ReadString(pProfile, L"Buttons"), IsToolbarCommand);
    if (older.empty())
    {
        // Starts from the size already loaded, which is also the fallback when the file's size is
        // not one the bars offer.
        int nFileIconSize = state.m_nToolbarIconSize;
        if (LoadDefaultToolbarFile(state.m_toolbarConfigs, nFileIconSize))
        {
            state.m_nToolbarIconSize = UsableIconSize(nFileIconSize, state.m_nToolbarIconSize);
            return;
        }
        state.m_toolbarConfigs.push_back(MakeDefaultToolbarConfig());
        return;
    }
    ToolbarConfig config;
    config.entries = older;
    state.m_toolbarConfigs.push_back(std::move(config));
}

void SaveToolbarConfig(const ToolbarState& state, IToolbarProfile* pProfile)
{
    if (pProfile == nullptr)
        return;
    pProfile->WriteTogether(
        [&state, pProfile]
        {
            const int count = static_cast<int>(state.m_toolbarConfigs.size());
            pProfile->WriteInt(L"IconSize", state.m_nToolbarIconSize);
            pProfile->WriteInt(L"Count", count);
            // Runs over all possible numbers, not only the used ones: with 2 bars left, the values
            // numbered 2 to 4 are deleted, so no old bar lingers in the section.
            for (int i = 0; i < MaxToolbarCount; ++i)
            {
                if (i >= count)
                {
                    // A null string deletes the value, also for "Visible", which is otherwise
                    // written as a number.
                    pProfile->WriteString(Numbered(L"Name", i), nullptr);
                    pProfile->WriteString(Numbered(L"Buttons", i), nullptr);
                    pProfile->WriteString(Numbered(L"Visible", i), nullptr);
                    continue;
                }
                const ToolbarConfig& config = state.m_toolbarConfigs[i];
                pProfile->WriteString(Numbered(L"Name", i), config.name);
                pProfile->WriteString(Numbered(L"Buttons", i), FormatToolbarEntries(config.entries));
                pProfile->WriteInt(Numbered(L"Visible", i), config.visible ? 1 : 0);
            }
        });
}

void ApplyToolbarConfig(ToolbarState& state, IToolbarProfile* pProfile,
                        const std::vector<ToolbarConfig>& configs, int nIconSize)
{
    state.m_toolbarConfigs = configs;
    if (state.m_toolbarConfigs.empty())
        state.m_toolbarConfigs.push_back(MakeDefaultToolbarConfig());
    if (state.m_toolbarConfigs.size() > static_cast<size_t>(MaxToolbarCount))
        state.m_toolbarConfigs.resize(MaxToolbarCount);
    state.m_toolbarConfigs.front().name.Empty();
    state.m_nToolbarIconSize = nIconSize;
    // The state is complete and saved before the hook runs, since the hook gets no arguments that
    // could carry the new configuration.
    SaveToolbarConfig(state, pProfile);
    if (RebuildHook())
        RebuildHook()();
}

void SetToolbarRebuildHook(std::function<void()> rebuild)
{
    RebuildHook() = std::move(rebuild);
}
