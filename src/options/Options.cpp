/*
 * Moves the settings between memory and the profile by walking the table of option keys, where
 * each entry's kind picks the text form and its member pointer the field. Loading and saving share
 * that table, so a setting listed there takes part in both. The accessors work on memory alone
 * until a save.
 */
#include "options/Options.h"

#include "foundation/system/processes/Exec.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "options/OptionKeys.h"
#include "options/ProgramFolderMarkers.h"
#include "platform/AppProfile.h"
#include "platform/Archive.h"
#include "platform/FontScale.h"

#include <cmath>

IMPLEMENT_SERIAL(COptions, CObject, 1)

CDirectory WithProgramFolder(CString folder)
{
    // Both placeholders are literal text, quotation marks and plus signs included. A folder with
    // neither comes back unchanged. After a load the expanded path is in memory, so the next save
    // writes that path and not the placeholder.
    const CString programFolder = GetProgramFolder();
    folder.Replace(L"\" + pp + \"", programFolder);
    folder.Replace(L"\"+TARGETDIR+\"", programFolder);
    return folder;
}

// Holds the defaults until LoadFromRegistry runs.
COptions g_Options;

namespace
{
const wchar_t* const g_section = L"COptions";

CString DecimalText(double value)
{
    CString text;
    text.Format(L"%.10f", value);
    return text;
}

// std::get throws when the entry's member has another type than T, so kind and member must agree
// in the table: int for Int and Flag, double for Decimal.
template <typename T> T OptionsValues::*MemberOf(const OptionKey& key)
{
    return std::get<T OptionsValues::*>(key.member);
}

// A new kind needs a case here and in SaveOption, as neither switch has a default branch and the
// setting would be skipped silently.
void LoadOption(const OptionKey& key, OptionsValues& values, const OptionsValues& defaults)
{
    switch (key.kind)
    {
    case OptionKind::Int:
    {
        const auto member = MemberOf<int>(key);
        values.*member = static_cast<int>(GetProfileInt(g_section, key.name, defaults.*member));
        break;
    }
    case OptionKind::Flag:
    {
        const auto member = MemberOf<int>(key);
        // Anything but exactly "N" switches the flag on, even an empty text. The field ends up 0
        // or 1, so a 5 in memory is saved as "Y" and comes back as 1.
        values.*member = GetProfileString(g_section, key.name, defaults.*member ? L"Y" : L"N") != L"N";
        break;
    }
    case OptionKind::Text:
    {
        const auto member = MemberOf<CString>(key);
        values.*member = GetProfileString(g_section, key.name, defaults.*member);
        break;
    }
    case OptionKind::Decimal:
    {
        // A size of 0 or less, or one that cannot be read, would make the fonts vanish.
        const auto member = MemberOf<double>(key);
        // The default passes through the same text form, so 12.5 travels as "12.5000000000" and
        // digits beyond the tenth decimal are lost.
        const double value =
            StrToDouble(GetProfileString(g_section, key.name, DecimalText(defaults.*member)));
        values.*member = std::isfinite(value) && value > 0.0 ? value : defaults.*member;
        break;
    }
    case OptionKind::Folder:
    {
        const auto member = MemberOf<CDirectory>(key);
        values.*member = WithProgramFolder(GetProfileString(g_section, key.name, defaults.*member));
        break;
    }
    case OptionKind::File:
    {
        const auto member = MemberOf<CFilename>(key);
        values.*member = GetProfileString(g_section, key.name, defaults.*member);
        break;
    }
    }
}

void SaveOption(const OptionKey& key, const OptionsValues& values)
{
    switch (key.kind)
    {
    case OptionKind::Int:
        WriteProfileInt(g_section, key.name, values.*MemberOf<int>(key));
        break;
    case OptionKind::Flag:
        WriteProfileString(g_section, key.name, values.*MemberOf<int>(key) ? L"Y" : L"N");
        break;
    case OptionKind::Text:
        WriteProfileString(g_section, key.name, values.*MemberOf<CString>(key));
        break;
    case OptionKind::Decimal:
        WriteProfileString(g_section, key.name, DecimalText(values.*MemberOf<double>(key)));
        break;
    case OptionKind::Folder:
        WriteProfileString(g_section, key.name, values.*MemberOf<CDirectory>(key));
        break;
    case OptionKind::File:
        WriteProfileString(g_section, key.name, values.*MemberOf<CFilename>(key));
        break;
    }
}
} // namespace

COptions::COptions() = default;

void COptions::ResetToDefaults()
{
    m_values = OptionsValues();
}

COptions* COptions::Clone() const
{
    auto* pCopy = new COptions; // owned by the caller
    pCopy->m_values = m_values;
    return pCopy;
}

void COptions::LoadFromRegistry()
{
    // Fresh defaults, not the current values, stand in for missing keys, so a reload drops unsaved
    // changes.
    const OptionsValues defaults;
    for (const OptionKey& key : OptionKeys())
        LoadOption(key, m_values, defaults);
    // Has to follow the loop, which reads the percentage.
    SetFontScaleFactor(FontScaleFromPercent(m_values.DialogFontSizePercent));
}

// A failed write leaves the value in memory as it is; the next save tries again.
void COptions::SaveToRegistry() const
{
    // Lives until the function returns and so spans all the writes.
    CAppProfileBatch batch;
    for (const OptionKey& key : OptionKeys())
        SaveOption(key, m_values);
}

CFilename COptions::GetHelpFilePath() const
{
    return BuildFilename(GetProgramFolder(), L"orva.chm");
}
