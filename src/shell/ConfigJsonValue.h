#pragma once
// One value of a settings file as the settings store reads it. Texts and member names
// stay UTF-8 bytes until a value is stored; members keep the file's order, duplicates
// included. A value owns its items and members, and moving it hands them over.

#include <string>
#include <vector>

enum class ConfigJsonKind
{
    Null,
    Boolean,
    Number,
    String,
    Array,
    Object,
};

struct ConfigJsonMember;

struct ConfigJsonValue
{
    ConfigJsonKind kind = ConfigJsonKind::Null;
    bool boolean = false;
    double number = 0.0;
    std::string text;
    std::vector<ConfigJsonValue> items;
    std::vector<ConfigJsonMember> members;

    // The first member of exactly that name, or null.
    const ConfigJsonValue* FindMember(const std::string& name) const;
};

struct ConfigJsonMember
{
    std::string name;
    ConfigJsonValue value;
};
