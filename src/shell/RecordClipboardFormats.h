#pragma once
// The clipboard format of each record type: its type name followed by "_xml", holding
// the record's XML text. The formats of the report, form-layout, export and import
// records are registered at static initialisation, the others by a start-up step; each
// group in the order of RecordClipboardFormatTable. The numbers never change afterwards.

#include "platform/WinTypes.h"

#include <span>

// Registered at static initialisation.
extern WORD g_cfBericht_Vorschau;
extern WORD g_cfFormularlayout;
extern WORD g_cfRahmenelement;
extern WORD g_cfFormular_Linie;
extern WORD g_cfFormular_Text;
extern WORD g_cfFormular_Bitmap;
extern WORD g_cfFormular_Zeichenelementgruppe;
extern WORD g_cfFormularbedingung;
extern WORD g_cfLayouteinstellungen;
extern WORD g_cfExport_Textaustausch;
extern WORD g_cfBedingung;
extern WORD g_cfExport_Feld;
extern WORD g_cfExport;
extern WORD g_cfImport_aus_Textdatei;
extern WORD g_cfZusatzspalte;
extern WORD g_cfVorzeichen;
extern WORD g_cfSuchtext;
extern WORD g_cfNummernkreis;
extern WORD g_cfImportfelderganzung;
extern WORD g_cfImport_Feld;

// Registered by RegisterStartupClipboardFormats.
extern WORD g_cfWebUser;
extern WORD g_cfWebUsers;
extern WORD g_cfWebSessions;
extern WORD g_cfWebSession;
extern WORD g_cfSessionServer;
extern WORD g_cfDokumentendatei;
extern WORD g_cfWiedervorlage;
extern WORD g_cfMappe;
extern WORD g_cfMappeneintrag;
extern WORD g_cfOrdner;
extern WORD g_cfProjekt;
extern WORD g_cfVerzeichnis;

struct RecordClipboardFormat
{
    const wchar_t* name;
    WORD* pNumber;
    bool atStaticInitialisation;
};

// All 32 formats: the 20 of static initialisation first, then the 12 of start-up.
std::span<const RecordClipboardFormat> RecordClipboardFormatTable();

// The start-up step that registers the 12 formats not registered before main.
void RegisterStartupClipboardFormats();
