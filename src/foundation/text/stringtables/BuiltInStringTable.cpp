/*
 * Parses the compiled-in text at the first call and shares that one table afterwards.
 */
#include "foundation/text/stringtables/BuiltInStringTable.h"

std::shared_ptr<const IStringTable> BuiltInStringTable()
{
    static const std::shared_ptr<const IStringTable> table =
        std::make_shared<CMapStringTable>(ParseStringTableText(BuiltInStringTableText()).entries);
    return table;
}
