/*
 * Gives the text, line and bitmap elements their common class table, draw dispatch, menus and
 * registration. A request arrives through CDefinitionRecord::Accept, which calls AnswerRequest
 * here, and that hands a draw request to the Draw of the concrete element. The kinds are looked up
 * by class name at run time, so a class must be registered before an element's static table is
 * first built, or that table lacks it for good.
 */
#include "forms/FormElement.h"

#include "forms/Formular_Bitmap.h"
#include "forms/Formular_Linie.h"
#include "forms/Formular_Text.h"
#include "forms/RecordProcessingRequests.h"
#include "platform/Menu.h"
#include "platform/MenuResources.h"

IMPLEMENT_DYNAMIC(CFormElement, CDefinitionRecord)

namespace
{
constexpr int newestLayout = 2;

// The type names of the shared list, in the order of the drag check.
constexpr const wchar_t* FormElementTypeNames[] = {L"Formular_Text", L"Formular_Linie", L"Formular_Bitmap",
                                                   L"Formular_Zeichenelementgruppe", L"Layouteinstellungen"};

// The class of a type name: its name with the leading "C".
CRuntimeClass* ClassOfType(const wchar_t* typeName)
{
    // An unknown name gives null, which FormElementDataKinds skips.
    return CRuntimeClass::FromName(CString(L"C") + typeName);
}

void BuildFormElementContextMenu(CMenu& menu)
{
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, ID_DEFINITION_KOPIEREN, L"&Kopieren");
    popup.AppendMenu(MF_STRING, ID_DEFINITION_LOESCHEN, L"&Löschen");
    popup.AppendMenu(MF_STRING, ID_DEFINITION_EINFUEGEN, L"&Einfügen");
    menu.AppendMenu(popup, L"&Popupmenü");
}

std::vector<CRuntimeClass*> FormElementClasses()
{
    std::vector<CRuntimeClass*> classes;
    for (const DefinitionKind& kind : FormElementDataKinds())
        classes.push_back(kind.pClass);
    return classes;
}
} // namespace

CFormElement::CFormElement() : CDefinitionRecord(newestLayout) {}

bool CFormElement::AnswerRequest(CSpider* pVisitor)
{
    if (auto* pDraw = EnabledVisitorOfKind<CDrawFormularelement>(pVisitor))
        Draw(*pDraw);
    // True lets Accept go on to the child lists and the base class even after drawing.
    return true;
}

std::vector<DefinitionKind> FormElementDataKinds()
{
    std::vector<DefinitionKind> kinds;
    for (const wchar_t* typeName : FormElementTypeNames)
    {
        CRuntimeClass* pClass = ClassOfType(typeName);
        if (pClass != nullptr)
            kinds.push_back({pClass, FindDefinitionClassConstants(typeName)});
    }
    return kinds;
}

DefinitionClassTable FormElementClassTable(const wchar_t* typeName, std::vector<DefinitionField> fields)
{
    // Members left out keep their defaults. 13003 to 13007 pass the Knows check in OnCommand but
    // reach no case and no child command, and so count as handled.
    return {
        .pConstants = FindDefinitionClassConstants(typeName),
        .fields = std::move(fields),
        .commands = {ID_DEFINITION_LOESCHEN, ID_DEFINITION_KOPIEREN, ID_DEFINITION_EINFUEGEN, 13003, 13004,
                     13005, 13006, 13007},
        .dataKinds = FormElementDataKinds(),
        .acceptedChildren = FormElementClasses(),
    };
}

void RegisterFormElementClasses()
{
    EnsureClassesRegistered(
        {RUNTIME_CLASS(CFormular_Text), RUNTIME_CLASS(CFormular_Linie), RUNTIME_CLASS(CFormular_Bitmap)});
    // Each name must have class constants, since the menu id is read straight from the result of
    // the lookup.
    for (const wchar_t* typeName : {L"Formular_Text", L"Formular_Linie", L"Formular_Bitmap"})
        RegisterMenuResource(FindDefinitionClassConstants(typeName)->contextMenu,
                             BuildFormElementContextMenu);
}
