/*
 * Creates records from their type names. A name is first turned into its row in a fixed table, and
 * the same row of a second table holds the constructor registered for it. Registration fills that
 * row and creation reads it, both under one mutex. A name has to be registered before it can be
 * created; until then creation answers null.
 */
#include "model/ObjectFactory.h"

#include <array>
#include <mutex>
#include <stdexcept>

namespace
{
// The position of a name is also the row of its constructor. The size is written out, so it has to
// grow with the list: too many names do not compile, while too few would leave null pointers at
// the end for RowOf to compare with.
constexpr std::array<const wchar_t*, 33> TypeNames = {
    L"DataNote",
    L"WebUser",
    L"WebUsers",
    L"WebSessions",
    L"WebSession",
    L"SessionServer",
    L"Dokumentendatei",
    L"Wiedervorlage",
    L"Mappe",
    L"Mappeneintrag",
    L"Ordner",
    L"Projekt",
    L"Verzeichnis",
    L"Export_Textaustausch",
    L"Bedingung",
    L"Export_Feld",
    L"Export",
    L"Import_aus_Textdatei",
    L"Zusatzspalte",
    L"Vorzeichen",
    L"Suchtext",
    L"Nummernkreis",
    L"Importfelderganzung",
    L"Import_Feld",
    L"Bericht_Vorschau",
    L"Formularlayout",
    L"Rahmenelement",
    L"Formular_Linie",
    L"Formular_Text",
    L"Formular_Bitmap",
    L"Formular_Zeichenelementgruppe",
    L"Formularbedingung",
    L"Layouteinstellungen",
};

// Registrations run at static initialisation, in whatever order the files are
// initialised, so the constructors live in a function-local table.
struct Constructors
{
    std::mutex mutex;
    // The empty braces set each row to null, which means that no class has registered yet.
    std::array<TreeObjectConstructor, TypeNames.size()> byRow{};
};

Constructors& RegisteredConstructors()
{
    // Built on the first call, so a registration from another file's static initialisation finds
    // it ready.
    static Constructors constructors;
    return constructors;
}

int RowOf(const CString& typeName)
{
    // Compares whole names, so "Mappe" gives row 8 and never matches "Mappeneintrag" in row 9.
    for (size_t row = 0; row < TypeNames.size(); ++row)
    {
        if (typeName == TypeNames[row])
            return static_cast<int>(row);
    }
    return -1;
}

std::string Narrow(const CString& text)
{
    // The standard exceptions take narrow text, so the wide name is converted for their messages.
    return std::string(CStringA(text).GetString());
}
} // namespace

std::span<const wchar_t* const> TreeObjectTypeNames()
{
    return TypeNames;
}

void RegisterTreeObjectType(const CString& typeName, TreeObjectConstructor constructor)
{
    const int row = RowOf(typeName);
    // A throw during static initialisation ends the program, so a misspelt type name shows at
    // start-up.
    if (row < 0 || constructor == nullptr)
        throw std::invalid_argument("no record type \"" + Narrow(typeName) + "\" in the type-name table");
    Constructors& constructors = RegisteredConstructors();
    std::lock_guard lock(constructors.mutex);
    TreeObjectConstructor& slot = constructors.byRow[static_cast<size_t>(row)];
    // Registering the same constructor again is accepted; only a different one for an occupied row
    // throws.
    if (slot != nullptr && slot != constructor)
        throw std::invalid_argument("record type \"" + Narrow(typeName) + "\" is registered twice");
    slot = constructor;
}

CObject* CreateTreeObjectByTypeName(const CString& typeName)
{
    const int row = RowOf(typeName);
    if (row < 0)
        return nullptr;
    Constructors& constructors = RegisteredConstructors();
    TreeObjectConstructor constructor = nullptr;
    {
        // The lock covers only the read of the row. The constructor runs after its release, so it
        // may itself create records by name without locking the same mutex twice.
        std::lock_guard lock(constructors.mutex);
        constructor = constructors.byRow[static_cast<size_t>(row)];
    }
    return constructor != nullptr ? constructor() : nullptr;
}
