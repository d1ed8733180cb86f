/*
 * Defines two record classes for the tests, a leaf and a container that can hold leaves and
 * further containers. Most of their behaviour is data: each class returns a table of its fields,
 * commands and child rules for the shared record code to work from. Classes, clipboard formats and
 * menus have to be registered before the records are used, which the KitTest fixture does in its
 * constructor by calling the registration function at the end.
 */
#include "KitTestRecords.h"

#include "forms/FormLayoutClassRegistration.h"
#include "forms/RecordProcessingRequests.h"
#include "model/ObjectFactory.h"
#include "platform/Archive.h"
#include "platform/DC.h"
#include "platform/Menu.h"
#include "platform/MenuResources.h"
#include "shell/RecordClipboardFormats.h"

IMPLEMENT_SERIAL(CKitLeaf, CDefinitionRecord, 1)
IMPLEMENT_SERIAL(CKitContainer, CDefinitionRecord, 1)

namespace
{
const TreeObjectTypeRegistration<CKitLeaf> leafRegistration(L"WebUser");
const TreeObjectTypeRegistration<CKitContainer> containerRegistration(L"WebUsers");

CRuntimeClass KitLeafForm{"CKitLeaf_Dialog", 0, NOT_SERIALIZABLE_SCHEMA, nullptr, nullptr, nullptr};
CRuntimeClass KitContainerForm{"CKitContainer_Dialog", 0, NOT_SERIALIZABLE_SCHEMA, nullptr, nullptr, nullptr};

// Copy, delete and paste start grayed and are in the leaf's command list. 13105, 13219 and 13099
// are not in that list, and of these only 13099 starts grayed. All entries stand in a popup inside
// the menu passed in, not in that menu itself.
void BuildLeafMenu(CMenu& menu)
{
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING | MF_GRAYED, ID_DEFINITION_KOPIEREN, L"&Kopieren");
    popup.AppendMenu(MF_STRING | MF_GRAYED, ID_DEFINITION_LOESCHEN, L"&Löschen");
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(MF_STRING, 13105, L"Vorlage");
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(MF_STRING, 13219, L"Ansicht");
    popup.AppendMenu(MF_STRING | MF_GRAYED, ID_DEFINITION_EINFUEGEN, L"&Einfügen");
    popup.AppendMenu(MF_STRING | MF_GRAYED, 13099, L"Außerhalb");
    menu.AppendMenu(popup, L"&Popupmenü");
}

void BuildContainerMenu(CMenu& menu)
{
    CMenu extras;
    extras.CreatePopupMenu();
    extras.AppendMenu(MF_STRING, 13200, L"Extra");
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING | MF_GRAYED, ID_DEFINITION_KOPIEREN, L"&Kopieren");
    popup.AppendMenu(MF_STRING | MF_GRAYED, 13004, L"Neu: 'Blatt'");
    popup.AppendMenu(extras, L"Erweitert");
    popup.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(popup, L"&Popupmenü");
}
} // namespace

// The clipboard format is held by address, so a number assigned after static initialisation is
// still seen through the constants.
const DefinitionClassConstants KitLeafConstants{
    L"WebUser", &g_cfWebUser, L"FormCKitLeaf.htm", 1094, KitLeafMenuId, &KitLeafForm, 10422};
const DefinitionClassConstants KitContainerConstants{
    L"WebUsers", &g_cfWebUsers, L"FormCKitContainer.htm", 1107, KitContainerMenuId, &KitContainerForm, 10435};

CKitLeaf::CKitLeaf() : CDefinitionRecord(2) {}

// Built once on the first call and shared by all leaves. The fields are member pointers with their
// defaults, such as 2.5 for the height, so the table holds no record's values.
const DefinitionClassTable& CKitLeaf::GetClassTable() const
{
    static const DefinitionClassTable table{
        .pConstants = &KitLeafConstants,
        .fields = {TextField(L"Bezeichnung", &CKitLeaf::m_Bezeichnung).WithKeyName(),
                   DecimalField(L"Höhe", &CKitLeaf::m_Hoehe, 2.5),
                   IntField(L"Anzahl Zeichen", &CKitLeaf::m_AnzahlZeichen, 30).Since(2).Unlisted(),
                   FlagField(L"fett", &CKitLeaf::m_fett, 0).NoPlaceholder()},
        .commands = {ID_DEFINITION_LOESCHEN, ID_DEFINITION_KOPIEREN, ID_DEFINITION_EINFUEGEN, 13003},
        .dataKinds = {KitLeafKind},
    };
    return table;
}

// The visitor look-up gives null for any other request, which then passes without effect. The leaf
// draws only its name, at the origin, and returns true in either case.
bool CKitLeaf::AnswerRequest(CSpider* pVisitor)
{
    if (auto* pDraw = EnabledVisitorOfKind<CDrawFormularelement>(pVisitor))
        pDraw->GetDeviceContext()->TextOut(0, 0, m_Bezeichnung);
    return true;
}

CKitContainer::CKitContainer() : CDefinitionRecord(3) {}

const DefinitionClassTable& CKitContainer::GetClassTable() const
{
    // The number after a child kind picks one of the two child lists. A leaf goes to list 0 when
    // pasted but to list 1 when dropped or copied, while a container goes to list 0 each time;
    // 13004 and 13006 both create a leaf, in list 0 and list 1.
    static const DefinitionClassTable table{
        .pConstants = &KitContainerConstants,
        .fields = {TextField(L"Bezeichnung", &CKitContainer::m_Bezeichnung),
                   DecimalField(L"Schriftgröße Überschrift", &CKitContainer::m_SchriftgroesseUeberschrift,
                                14.0)
                       .Since(2),
                   IntField(L"Anzahl", &CKitContainer::m_Anzahl, 0).Since(3),
                   FlagField(L"Warten nach Programmausführung", &CKitContainer::m_Warten, 1)},
        .childLists = {{L"Berichtelement"}, {L"Export Textaustausch", L"Export_Textaustausch"}},
        .commands = {ID_DEFINITION_LOESCHEN, ID_DEFINITION_KOPIEREN, ID_DEFINITION_EINFUEGEN, 13002, 13004,
                     13005, 13006},
        .newChildCommands = {{13004, KitLeafKind, 0}, {13005, KitContainerKind, 0}, {13006, KitLeafKind, 1}},
        .pasteChildren = {{KitLeafKind, 0}, {KitContainerKind, 0}},
        .dropChildren = {{KitLeafKind, 1}, {KitContainerKind, 0}},
        .dataKinds = {KitContainerKind, KitLeafKind},
        .childCopies = {{KitContainerKind, 0}, {KitLeafKind, 1}},
        .acceptedChildren = {RUNTIME_CLASS(CKitLeaf), RUNTIME_CLASS(CKitContainer)},
    };
    return table;
}

// Runs again for every test built on KitTest, so each call in it has to bear repetition. The menu
// ids must be the ones named in the class constants above.
void EnsureKitTestClassesRegistered()
{
    EnsureFormLayoutClassesRegistered();
    RegisterStartupClipboardFormats();
    EnsureClassesRegistered({RUNTIME_CLASS(CKitLeaf), RUNTIME_CLASS(CKitContainer)});
    RegisterMenuResource(KitLeafMenuId, BuildLeafMenu);
    RegisterMenuResource(KitContainerMenuId, BuildContainerMenu);
}
