#pragma once
// Records read from XML are known only by their type name. The factory turns the name
// into a new default-constructed object of the class registered for it. The names are
// a fixed table; each class registers its constructor from its own subsystem.

#include "platform/CString.h"
#include "platform/Object.h"

#include <span>

using TreeObjectConstructor = CObject* (*)();

// The 33 type names, in the order in which a name is looked up.
std::span<const wchar_t* const> TreeObjectTypeNames();

// Throws std::invalid_argument for a name outside the table, or for a second
// constructor under a name that has one.
void RegisterTreeObjectType(const CString& typeName, TreeObjectConstructor constructor);

// A new object without document, parent or note, owned by the caller; null for a name
// outside the table (exact, case-sensitive) and for one that no class has registered.
CObject* CreateTreeObjectByTypeName(const CString& typeName);

// Registers T's default constructor at static initialisation; one per class, in the
// class's own source file.
template <class T> struct TreeObjectTypeRegistration
{
    explicit TreeObjectTypeRegistration(const wchar_t* typeName)
    {
        RegisterTreeObjectType(typeName, []() -> CObject* { return new T; });
    }
};
