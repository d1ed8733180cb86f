#pragma once
// Bars written and read as text in the tool bar tests, so that a failure shows readable
// entry lists instead of bytes.

#include "look/ToolbarCommands.h"
#include "look/ToolbarEntryList.h"
#include "look/ToolbarRows.h"

#include <cctype>
#include <ostream>
#include <string>

inline std::vector<ToolbarEntry> Entries(const wchar_t* text)
{
    return ParseToolbarEntries(text, IsToolbarCommand);
}

inline std::string Text(const std::vector<ToolbarEntry>& entries)
{
    return ToUTF8(FormatToolbarEntries(entries));
}

// One line per bar: name, visibility and entries, after the icon size.
inline std::string Describe(const std::vector<ToolbarConfig>& configs, int nIconSize)
{
    std::string text = "icon size " + std::to_string(nIconSize) + "\n";
    for (const ToolbarConfig& config : configs)
        text += "[" + ToUTF8(config.name) + "] " + (config.visible ? "visible " : "hidden ") +
                Text(config.entries) + "\n";
    return text;
}

inline ToolbarConfig Bar(const wchar_t* name, const wchar_t* entries, bool visible = true)
{
    ToolbarConfig config;
    config.name = name;
    config.entries = Entries(entries);
    config.visible = visible;
    return config;
}

// A case's words as a test name: its letters and digits.
inline std::string CaseName(const char* words)
{
    std::string name;
    for (const char* p = words; *p != '\0'; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p)))
            name += *p;
    return name;
}

inline void PrintTo(const ToolbarRowRef& row, std::ostream* os)
{
    *os << "(" << row.entry << ", " << row.member << ")";
}
