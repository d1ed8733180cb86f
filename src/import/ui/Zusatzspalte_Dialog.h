#pragma once
// The form of an extra column: the column's heading picked from the import file's first
// line or typed, the column number, which a picked heading sets to its position, and
// the prefix put before the column's text. Nothing is stretched.

#include "import/ui/ColumnNameForm.h"

class CZusatzspalte_Dialog : public CColumnNameForm
{
public:
    static constexpr UINT TemplateId = 10435;
    static constexpr int SpaltennameComboId = 5503;
    static constexpr int SpalteEditId = 5505;
    static constexpr int PrefixEditId = 5501;

    CZusatzspalte_Dialog();

protected:
    bool StretchesNameEdit() const override { return false; }
};
