#pragma once
// The form of an import field: the property of the new record it fills ("Importname"),
// the column's heading picked from the import file's first line or typed, and the
// column number, which a picked heading sets to its position. Nothing is stretched.

#include "import/ui/ColumnNameForm.h"

class CImport_Feld_Dialog : public CColumnNameForm
{
public:
    static constexpr UINT TemplateId = 10066;
    static constexpr int ImportnameEditId = 5500;
    static constexpr int SpaltennameComboId = 5502;
    static constexpr int SpalteEditId = 5504;

    CImport_Feld_Dialog();

protected:
    bool StretchesNameEdit() const override { return false; }
};
