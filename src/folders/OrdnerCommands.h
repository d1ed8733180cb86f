#pragma once
// The folder's context menu 12048 and the ids of its fifteen commands.

#include "platform/CString.h"

class CMenu;

constexpr UINT OrdnerContextMenuId = 12048;
constexpr UINT ID_ORDNER_KOPIEREN = 12049;
constexpr UINT ID_ORDNER_LOESCHEN = 12050;
constexpr UINT ID_ORDNER_EINFUEGEN = 12051;
constexpr UINT ID_ORDNER_NEUE_MAPPE = 12052;
constexpr UINT ID_ORDNER_NEUER_UNTERORDNER = 12053;
constexpr UINT ID_ORDNER_NEUER_PARALLELORDNER = 12054;
constexpr UINT ID_ORDNER_DOKUMENT_IMPORTIEREN = 12055;
constexpr UINT ID_ORDNER_MARKIERTE_VERSCHIEBEN = 12056;
constexpr UINT ID_ORDNER_IM_EXPLORER = 12057;
constexpr UINT ID_ORDNER_PFAD_KOPIEREN = 12058;
constexpr UINT ID_ORDNER_TEXT_ALS_DOKUMENT = 12059;
constexpr UINT ID_ORDNER_REGISTER_ANLEGEN = 12060;
constexpr UINT ID_ORDNER_SCHLUESSELWORT = 12061;
constexpr UINT ID_ORDNER_TESTXML = 12062;
constexpr UINT ID_ORDNER_KI_ANALYSE = 12090;

// Fills the menu resource 12048: one popup with the commands in menu order.
void BuildOrdnerContextMenu(CMenu& menu);
