#pragma once
// Plain file and identifier names made from display names.

#include "platform/CString.h"

// The 29 characters that MakeAsciiName turns into "_", in their stored order
// (blank, point and asterisk appear twice).
extern const wchar_t g_szAsciiNameReplaced[];

// Trimmed; umlauts and "ß" written out ("ä" as "ae"), the accented letters
// â ê î ô û é è à ù ç and their capitals as plain letters; then every character of
// g_szAsciiNameReplaced becomes "_". Every other character stays.
CString MakeAsciiName(CString text);
