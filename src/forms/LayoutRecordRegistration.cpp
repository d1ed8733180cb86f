/*
 * Registers the layout's record classes and gives four of them a context menu. MenuOf takes the
 * menu number from the class constants, and the builder passed with it fills that menu. The
 * builders share BuildPopup, which puts the three common commands first and the commands for new
 * children after them.
 */
#include "forms/LayoutRecordRegistration.h"

#include "forms/Formular_Zeichenelementgruppe.h"
#include "forms/Formularbedingung.h"
#include "forms/Formularlayout.h"
#include "forms/Layouteinstellungen.h"
#include "forms/Rahmenelement.h"
#include "platform/Menu.h"
#include "platform/MenuResources.h"

#include <initializer_list>
#include <utility>

namespace
{
using MenuItems = std::initializer_list<std::pair<UINT, const wchar_t*>>;

constexpr MenuItems CommonItems = {{ID_DEFINITION_KOPIEREN, L"&Kopieren"},
                                   {ID_DEFINITION_LOESCHEN, L"&Löschen"},
                                   {ID_DEFINITION_EINFUEGEN, L"&Einfügen"}};

// The numbers must agree with newChildCommands in the group's class table. They hold for this menu
// alone: 13005 makes a text here but a line in the layout's menu.
constexpr MenuItems GroupItems = {{13003, L"Neu: 'Formularbedingung'"},
                                  {13005, L"Neu: 'Formular Text'"},
                                  {13006, L"Neu: 'Formular Linie'"},
                                  {13007, L"Neu: 'Formular Bitmap'"},
                                  {13008, L"Neu: 'Formular Zeichenelementgruppe'"},
                                  {13009, L"Neu: 'Layouteinstellungen'"}};

// Paired in the same way with newChildCommands in CFormularlayout's table, where the numbers run
// one lower because there is no entry for a condition.
constexpr MenuItems LayoutItems = {{13004, L"Neu: 'Formular Text'"},
                                   {13005, L"Neu: 'Formular Linie'"},
                                   {13006, L"Neu: 'Formular Bitmap'"},
                                   {13007, L"Neu: 'Formular Zeichenelementgruppe'"},
                                   {13008, L"Neu: 'Layouteinstellungen'"}};

// The item list is passed by value, which copies a view and not the items; the namespace-scope
// lists live for the whole run.
void BuildPopup(CMenu& menu, MenuItems newItems)
{
    CMenu popup;
    popup.CreatePopupMenu();
    for (const auto& [id, text] : CommonItems)
        popup.AppendMenu(MF_STRING, id, text);
    for (const auto& [id, text] : newItems)
        popup.AppendMenu(MF_STRING, id, text);
    menu.AppendMenu(popup, L"&Popupmenü");
}

void BuildCommonMenu(CMenu& menu)
{
    // With no new items the popup ends after copy, delete and paste.
    BuildPopup(menu, {});
}

void BuildGroupMenu(CMenu& menu)
{
    BuildPopup(menu, GroupItems);
}

void BuildLayoutMenu(CMenu& menu)
{
    BuildPopup(menu, LayoutItems);
}

UINT MenuOf(const wchar_t* typeName)
{
    // The result is used without a null test, so the type name must be one that has class
    // constants.
    return FindDefinitionClassConstants(typeName)->contextMenu;
}
} // namespace

void RegisterLayoutRecordClasses()
{
    EnsureClassesRegistered({RUNTIME_CLASS(CRahmenelement), RUNTIME_CLASS(CLayouteinstellungen),
                             RUNTIME_CLASS(CFormularbedingung), RUNTIME_CLASS(CFormular_Zeichenelementgruppe),
                             RUNTIME_CLASS(CFormularlayout)});
    // CRahmenelement is registered above but gets no menu of its own here.
    RegisterMenuResource(MenuOf(L"Layouteinstellungen"), BuildCommonMenu);
    RegisterMenuResource(MenuOf(L"Formularbedingung"), BuildCommonMenu);
    RegisterMenuResource(MenuOf(L"Formular_Zeichenelementgruppe"), BuildGroupMenu);
    RegisterMenuResource(MenuOf(L"Formularlayout"), BuildLayoutMenu);
}
