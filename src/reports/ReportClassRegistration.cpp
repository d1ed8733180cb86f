/*
 * Registers the model's classes, then the preview class, and hands over a function that builds the
 * context menu instead of a finished menu.
 */
#include "reports/ReportClassRegistration.h"

#include "model/ModelClassRegistration.h"
#include "platform/Menu.h"
#include "platform/MenuResources.h"
#include "reports/Bericht_Vorschau.h"

namespace
{
void BuildBericht_VorschauContextMenu(CMenu& menu)
{
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, ID_BERICHT_KOPIEREN, L"&Kopieren");
    popup.AppendMenu(MF_STRING, ID_BERICHT_DRUCKEN, L"&Drucken");
    // The menu passed in gets this single entry; the copy and print commands lie one level below
    // it.
    menu.AppendMenu(popup, L"&Popupmenü");
}
} // namespace

void EnsureReportClassesRegistered()
{
    EnsureModelClassesRegistered();
    EnsureClassesRegistered({RUNTIME_CLASS(CBericht_Vorschau)});
    RegisterMenuResource(Bericht_VorschauContextMenuId, BuildBericht_VorschauContextMenu);
}
