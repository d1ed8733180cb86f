/*
 * Converts a table of hex texts into colour values, draws one interface number, and answers both
 * from the same tables. Access runs through a static inside a function, so a caller in another
 * unit's initialiser also finds them filled.
 */
#include "ui/layout/LayoutColours.h"

#include "foundation/system/objects/Interface.h"
#include "foundation/text/numbers/HexAndColourTexts.h"

#include <array>

namespace
{
// The enum value is the index, so the order must follow LayoutColour. A text too few would leave a
// null pointer at the end.
constexpr std::array<const wchar_t*, static_cast<size_t>(LayoutColour::Count)> ColourTexts = {
    L"00FFFF", L"000000", L"0000FF", L"FFF8DC", L"A9A9A9", L"006400", L"8B0000", L"00BFFF", L"1E90FF",
    L"FFD700", L"808080", L"008000", L"FF69B4", L"7FD4FF", L"55FF7F", L"FFB6C1", L"800000", L"D0D0D0",
    L"000080", L"808000", L"FFA500", L"FFC0CB", L"FF0000", L"C0C0C0", L"4682B4", L"E4FFFF", L"FFFFFF",
    L"FFFF00", L"000080", L"FFF8DC", L"00BFFF", L"FFFFFF", L"000000"};

struct LayoutUnitTables
{
    std::array<COLORREF, ColourTexts.size()> colours{};
    int interfaceId = 0;

    LayoutUnitTables()
    {
        for (size_t i = 0; i < ColourTexts.size(); ++i)
            colours[i] = HexStrToColor(ColourTexts[i]);
        // Drawn once with the tables, so the number stays the same for the whole run.
        interfaceId = DrawInterfaceNumber();
    }
};

const LayoutUnitTables& Tables()
{
    static const LayoutUnitTables tables;
    return tables;
}

// Filled at start-up, as the other units fill theirs, so interface numbers are drawn in
// the order of initialisation.
const LayoutUnitTables& g_filledAtStartUp = Tables();
} // namespace

COLORREF GetLayoutColour(LayoutColour colour)
{
    // A value outside the table, such as Count, throws std::out_of_range.
    return Tables().colours.at(static_cast<size_t>(colour));
}

int GetLayoutInterfaceId()
{
    return Tables().interfaceId;
}
