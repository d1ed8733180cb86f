/*
 * Finds members by linear search; the pointer holds until the members change.
 */
#include "shell/ConfigJsonValue.h"

const ConfigJsonValue* ConfigJsonValue::FindMember(const std::string& name) const
{
    for (const ConfigJsonMember& member : members)
        if (member.name == name)
            return &member.value;
    return nullptr;
}
