#pragma once
// The clipboard format of each record type: its type name followed by "_xml", holding
// the record's XML text. The formats of the report, form-layout, export and import
// records are registered at static initialisation, the others by a start-up step; each
// group in the order of RecordClipboardFormatTable. The numbers never change afterwards.

#include "platform/OleDataSource.h"

#include <span>

// Registered at static initialisation.
extern CLIPFORMAT g_cfBericht_Vorschau;
extern CLIPFORMAT g_cfFormularlayout;
extern CLIPFORMAT g_cfRahmenelement;
extern CLIPFORMAT g_cfFormular_Linie;
extern CLIPFORMAT g_cfFormular_Text;
extern CLIPFORMAT g_cfFormular_Bitmap;
extern CLIPFORMAT g_cfFormular_Zeichenelementgruppe;
extern CLIPFORMAT g_cfFormularbedingung;
extern CLIPFORMAT g_cfLayouteinstellungen;
extern CLIPFORMAT g_cfExport_Textaustausch;
extern CLIPFORMAT g_cfBedingung;
extern CLIPFORMAT g_cfExport_Feld;
extern CLIPFORMAT g_cfExport;
extern CLIPFORMAT g_cfImport_aus_Textdatei;
extern CLIPFORMAT g_cfZusatzspalte;
extern CLIPFORMAT g_cfVorzeichen;
extern CLIPFORMAT g_cfSuchtext;
extern CLIPFORMAT g_cfNummernkreis;
extern CLIPFORMAT g_cfImportfelderganzung;
extern CLIPFORMAT g_cfImport_Feld;

// Registered by RegisterStartupClipboardFormats.
extern CLIPFORMAT g_cfWebUser;
extern CLIPFORMAT g_cfWebUsers;
extern CLIPFORMAT g_cfWebSessions;
extern CLIPFORMAT g_cfWebSession;
extern CLIPFORMAT g_cfSessionServer;
extern CLIPFORMAT g_cfDokumentendatei;
extern CLIPFORMAT g_cfWiedervorlage;
extern CLIPFORMAT g_cfMappe;
extern CLIPFORMAT g_cfMappeneintrag;
extern CLIPFORMAT g_cfOrdner;
extern CLIPFORMAT g_cfProjekt;
extern CLIPFORMAT g_cfVerzeichnis;

struct RecordClipboardFormat
{
    const wchar_t* name;
    CLIPFORMAT* pNumber;
    bool atStaticInitialisation;
};

// All 32 formats: the 20 of static initialisation first, then the 12 of start-up.
std::span<const RecordClipboardFormat> RecordClipboardFormatTable();

// The start-up step that registers the 12 formats not registered before main.
void RegisterStartupClipboardFormats();
