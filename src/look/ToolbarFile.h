#pragma once
// The tool bar file (".orvabar"): a whole classic tool bar configuration as UTF-8 text
// with the byte-order mark EF BB BF. The writer makes these lines, each ended by CR LF,
// no blank lines, names and values unescaped:
//   [ORVA-Symbolleisten]
//   Version=1
//   IconSize=<size>
// then per bar
//   [Leiste]
//   Name=<name, empty for an unnamed bar>
//   Visible=<1 or 0>
//   Buttons=<the bar's entry list text>
// The reader takes LF or CR LF and skips blank lines; it keeps every other blank.

#include "look/ToolbarEntryList.h"

inline constexpr LPCWSTR ToolbarFileHeader = L"[ORVA-Symbolleisten]";
// A larger file is not read: it cannot be a tool bar file, and reading it costs memory.
inline constexpr long long MaxToolbarFileBytes = 1024 * 1024;

// The whole text without the byte-order mark.
CString FormatToolbarFile(const std::vector<ToolbarConfig>& configs, int nIconSize);
// TRUE when the text is a tool bar file with at least one bar: the bars (the first five,
// the first one's name emptied) replace the list and the icon size is set, unchecked, from
// an "IconSize=" line outside the bar blocks. Otherwise neither changes.
bool ParseToolbarFile(const CString& text, const ToolbarCommandValidator& isValid,
                      std::vector<ToolbarConfig>& configs, int& nIconSize);

// Writes the mark and the text as UTF-8 under a temporary name beside the file and puts
// it in place of the old one only when all is written; FALSE leaves the old file as it was.
bool WriteToolbarFileText(const CString& path, const CString& text);
// Files beyond MaxToolbarFileBytes are refused. A leading byte-order mark is skipped and
// each invalid UTF-8 sequence reads as U+FFFD. FALSE leaves the text as it was.
bool ReadToolbarFileText(const CString& path, CString& text);
