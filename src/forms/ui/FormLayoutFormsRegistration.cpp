/*
 * Ties seven form classes to the text names by which the form factory knows them. It has to run
 * before a form is asked for by one of these names.
 */
#include "forms/ui/FormLayoutFormsRegistration.h"

#include "forms/ui/Formular_Bitmap_Dialog.h"
#include "forms/ui/Formular_Linie_Dialog.h"
#include "forms/ui/Formular_Text_Dialog.h"
#include "forms/ui/Formular_Zeichenelementgruppe_Dialog.h"
#include "forms/ui/Formularbedingung_Dialog.h"
#include "forms/ui/Formularlayout_Dialog.h"
#include "forms/ui/Layouteinstellungen_Dialog.h"
#include "model/ui/TreeFormFactory.h"

// Class and string are written separately and the compiler does not compare them, so renaming a
// class means changing its string here too.
void RegisterFormLayoutForms()
{
    RegisterTreeForm<CFormularlayout_Dialog>(L"CFormularlayout_Dialog");
    RegisterTreeForm<CLayouteinstellungen_Dialog>(L"CLayouteinstellungen_Dialog");
    RegisterTreeForm<CFormular_Text_Dialog>(L"CFormular_Text_Dialog");
    RegisterTreeForm<CFormular_Linie_Dialog>(L"CFormular_Linie_Dialog");
    RegisterTreeForm<CFormular_Bitmap_Dialog>(L"CFormular_Bitmap_Dialog");
    RegisterTreeForm<CFormular_Zeichenelementgruppe_Dialog>(L"CFormular_Zeichenelementgruppe_Dialog");
    RegisterTreeForm<CFormularbedingung_Dialog>(L"CFormularbedingung_Dialog");
}
