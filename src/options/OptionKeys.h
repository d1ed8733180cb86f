#pragma once
// How each setting is named and kept in the profile section "COptions".

#include "options/OptionsValues.h"

#include <span>
#include <variant>

enum class OptionKind
{
    Int,     // profile integer
    Flag,    // "Y" or "N"
    Text,    // text as held
    Decimal, // text formatted "%.10f"
    Folder,  // path text as held
    File     // path text as held
};

struct OptionKey
{
    const wchar_t* name;
    OptionKind kind;
    std::variant<int OptionsValues::*, CString OptionsValues::*, double OptionsValues::*,
                 CDirectory OptionsValues::*, CFilename OptionsValues::*>
        member;
};

// Every setting once, in member order.
std::span<const OptionKey> OptionKeys();
