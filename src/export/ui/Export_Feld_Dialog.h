#pragma once
// The form of an export field: the record's field name and the column's name, whether it
// is exported, the number of characters it is cut to (usable while "Zeichenanzahl
// begrenzen" is checked) and the fixed text written in its place (writable while
// "Exportinhalt vorgeben" is checked). The fixed text reaches to 16 pixels short of the
// form's right edge; the name edit keeps its width.

#include "forms/ui/DefinitionForm.h"

class CExport_Feld_Dialog : public CDefinitionForm
{
public:
    static constexpr UINT TemplateId = 10108;
    static constexpr int FeldnameEditId = 5509;
    static constexpr int ExportierenBoxId = 5506;
    static constexpr int BegrenzenBoxId = 5505;
    static constexpr int AnzahlZeichenEditId = 5504;
    static constexpr int VorgebenBoxId = 5502;
    static constexpr int ExporttextEditId = 5501;
    static constexpr int ExporttextRightMargin = 16;

    CExport_Feld_Dialog();

protected:
    bool StretchesNameEdit() const override { return false; }
    void StretchControls(const wxSize& client) override;
    void UpdateDependentControls() override;
};
