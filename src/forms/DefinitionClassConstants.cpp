/*
 * Keeps the fixed data of the form-layout and export record types in one constant table and finds
 * a row by its type name. Rows refer to the clipboard numbers and form classes by address, so they
 * hold the number's location and not a copy of its value.
 */
#include "forms/DefinitionClassConstants.h"

#include "shell/RecordClipboardFormats.h"

#include <array>
#include <cwchar>

namespace
{
// The forms come with the window side; a record names its form's class only.
CRuntimeClass FormClass(LPCSTR name)
{
    // With size 0 and null pointers the record cannot create an object; it carries the name.
    return CRuntimeClass{name, 0, NOT_SERIALIZABLE_SCHEMA, nullptr, nullptr, nullptr};
}

CRuntimeClass FormularlayoutForm = FormClass("CFormularlayout_Dialog");
CRuntimeClass LayouteinstellungenForm = FormClass("CLayouteinstellungen_Dialog");
CRuntimeClass Formular_TextForm = FormClass("CFormular_Text_Dialog");
CRuntimeClass Formular_LinieForm = FormClass("CFormular_Linie_Dialog");
CRuntimeClass Formular_BitmapForm = FormClass("CFormular_Bitmap_Dialog");
CRuntimeClass Formular_ZeichenelementgruppeForm = FormClass("CFormular_Zeichenelementgruppe_Dialog");
CRuntimeClass FormularbedingungForm = FormClass("CFormularbedingung_Dialog");
CRuntimeClass ExportForm = FormClass("CExport_Dialog");
CRuntimeClass Export_FeldForm = FormClass("CExport_Feld_Dialog");
CRuntimeClass BedingungForm = FormClass("CBedingung_Dialog");
CRuntimeClass Export_TextaustauschForm = FormClass("CExport_Textaustausch_Dialog");

// The length is fixed at 12. A missing row would still compile, but leave an empty one at the end
// whose null type name the search would hand to wcscmp. The values follow the member order of the
// struct.
const std::array<DefinitionClassConstants, 12> Rows = {{
    {L"Formularlayout", &g_cfFormularlayout, L"FormCFormularlayout.htm", 1094, 10538, &FormularlayoutForm,
     10537},
    {L"Rahmenelement", &g_cfRahmenelement, L".htm", 1094, 0, nullptr, 0},
    {L"Layouteinstellungen", &g_cfLayouteinstellungen, L"FormCLayouteinstellungen.htm", 1094, 10474,
     &LayouteinstellungenForm, 10473},
    {L"Formular_Text", &g_cfFormular_Text, L"FormCFormular_Text.htm", 1094, 10515, &Formular_TextForm, 10514},
    {L"Formular_Linie", &g_cfFormular_Linie, L"FormCFormular_Linie.htm", 1094, 10525, &Formular_LinieForm,
     10524},
    {L"Formular_Bitmap", &g_cfFormular_Bitmap, L"FormCFormular_Bitmap.htm", 1094, 10502, &Formular_BitmapForm,
     10501},
    {L"Formular_Zeichenelementgruppe", &g_cfFormular_Zeichenelementgruppe,
     L"FormCFormular_Zeichenelementgruppe.htm", 1094, 10492, &Formular_ZeichenelementgruppeForm, 10491},
    {L"Formularbedingung", &g_cfFormularbedingung, L"FormCFormularbedingung.htm", 1094, 10480,
     &FormularbedingungForm, 10479},
    {L"Export", &g_cfExport, L"FormCExport.htm", 1107, 10106, &ExportForm, 10105},
    // The field shows 1103 instead while it is not exported.
    {L"Export_Feld", &g_cfExport_Feld, L"FormCExport_Feld.htm", 1104, 10107, &Export_FeldForm, 10108},
    {L"Bedingung", &g_cfBedingung, L"FormCBedingung.htm", 1094, 10117, &BedingungForm, 10116},
    {L"Export_Textaustausch", &g_cfExport_Textaustausch, L"FormCExport_Textaustausch.htm", 10562, 10559,
     &Export_TextaustauschForm, 10558},
}};
} // namespace

// The span points into the static table, so it stays usable for as long as the program runs.
std::span<const DefinitionClassConstants> DefinitionClassConstantsTable()
{
    return Rows;
}

// Compares the whole name and its letter case: L"Export" finds its own row and not L"Export_Feld",
// while L"export" finds none.
const DefinitionClassConstants* FindDefinitionClassConstants(const wchar_t* typeName)
{
    // wcscmp may not be given a null pointer, so a null name is answered before the search.
    if (typeName == nullptr)
        return nullptr;
    for (const DefinitionClassConstants& row : Rows)
        if (std::wcscmp(row.typeName, typeName) == 0)
            return &row;
    return nullptr;
}
