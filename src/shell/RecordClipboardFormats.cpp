/*
 * Gives each record type's clipboard format its number, in two passes over one constant table. The
 * first pass runs while this file's variables are initialised and takes the entries flagged for
 * it; the second takes the rest when RegisterStartupClipboardFormats is called. Both write through
 * the table's pointers into the global variables, which hold 0 until their pass has run, so code
 * that uses a format must come after it.
 */
#include "shell/RecordClipboardFormats.h"

#include "platform/RegisteredNames.h"

// These zeros are constant initialisation and come before any registration, so they cannot
// overwrite a number already stored.
CLIPFORMAT g_cfBericht_Vorschau = 0;
CLIPFORMAT g_cfFormularlayout = 0;
CLIPFORMAT g_cfRahmenelement = 0;
CLIPFORMAT g_cfFormular_Linie = 0;
CLIPFORMAT g_cfFormular_Text = 0;
CLIPFORMAT g_cfFormular_Bitmap = 0;
CLIPFORMAT g_cfFormular_Zeichenelementgruppe = 0;
CLIPFORMAT g_cfFormularbedingung = 0;
CLIPFORMAT g_cfLayouteinstellungen = 0;
CLIPFORMAT g_cfExport_Textaustausch = 0;
CLIPFORMAT g_cfBedingung = 0;
CLIPFORMAT g_cfExport_Feld = 0;
CLIPFORMAT g_cfExport = 0;
CLIPFORMAT g_cfImport_aus_Textdatei = 0;
CLIPFORMAT g_cfZusatzspalte = 0;
CLIPFORMAT g_cfVorzeichen = 0;
CLIPFORMAT g_cfSuchtext = 0;
CLIPFORMAT g_cfNummernkreis = 0;
CLIPFORMAT g_cfImportfelderganzung = 0;
CLIPFORMAT g_cfImport_Feld = 0;
CLIPFORMAT g_cfWebUser = 0;
CLIPFORMAT g_cfWebUsers = 0;
CLIPFORMAT g_cfWebSessions = 0;
CLIPFORMAT g_cfWebSession = 0;
CLIPFORMAT g_cfSessionServer = 0;
CLIPFORMAT g_cfDokumentendatei = 0;
CLIPFORMAT g_cfWiedervorlage = 0;
CLIPFORMAT g_cfMappe = 0;
CLIPFORMAT g_cfMappeneintrag = 0;
CLIPFORMAT g_cfOrdner = 0;
CLIPFORMAT g_cfProjekt = 0;
CLIPFORMAT g_cfVerzeichnis = 0;

namespace
{
// A new record type needs a variable above, its extern declaration and an entry here; a variable
// without an entry stays 0. The flag picks the pass: "WebUser_xml" with false is skipped by the
// first and filled by the second.
constexpr RecordClipboardFormat formats[] = {
    {L"Bericht_Vorschau_xml", &g_cfBericht_Vorschau, true},
    {L"Formularlayout_xml", &g_cfFormularlayout, true},
    {L"Rahmenelement_xml", &g_cfRahmenelement, true},
    {L"Formular_Linie_xml", &g_cfFormular_Linie, true},
    {L"Formular_Text_xml", &g_cfFormular_Text, true},
    {L"Formular_Bitmap_xml", &g_cfFormular_Bitmap, true},
    {L"Formular_Zeichenelementgruppe_xml", &g_cfFormular_Zeichenelementgruppe, true},
    {L"Formularbedingung_xml", &g_cfFormularbedingung, true},
    {L"Layouteinstellungen_xml", &g_cfLayouteinstellungen, true},
    {L"Export_Textaustausch_xml", &g_cfExport_Textaustausch, true},
    {L"Bedingung_xml", &g_cfBedingung, true},
    {L"Export_Feld_xml", &g_cfExport_Feld, true},
    {L"Export_xml", &g_cfExport, true},
    {L"Import_aus_Textdatei_xml", &g_cfImport_aus_Textdatei, true},
    {L"Zusatzspalte_xml", &g_cfZusatzspalte, true},
    {L"Vorzeichen_xml", &g_cfVorzeichen, true},
    {L"Suchtext_xml", &g_cfSuchtext, true},
    {L"Nummernkreis_xml", &g_cfNummernkreis, true},
    {L"Importfelderganzung_xml", &g_cfImportfelderganzung, true},
    {L"Import_Feld_xml", &g_cfImport_Feld, true},
    {L"WebUser_xml", &g_cfWebUser, false},
    {L"WebUsers_xml", &g_cfWebUsers, false},
    {L"WebSessions_xml", &g_cfWebSessions, false},
    {L"WebSession_xml", &g_cfWebSession, false},
    {L"SessionServer_xml", &g_cfSessionServer, false},
    {L"Dokumentendatei_xml", &g_cfDokumentendatei, false},
    {L"Wiedervorlage_xml", &g_cfWiedervorlage, false},
    {L"Mappe_xml", &g_cfMappe, false},
    {L"Mappeneintrag_xml", &g_cfMappeneintrag, false},
    {L"Ordner_xml", &g_cfOrdner, false},
    {L"Projekt_xml", &g_cfProjekt, false},
    {L"Verzeichnis_xml", &g_cfVerzeichnis, false},
};

void Register(bool atStaticInitialisation)
{
    // Skips the entries of the other group, so each group is registered in table order.
    for (const RecordClipboardFormat& format : formats)
        if (format.atStaticInitialisation == atStaticInitialisation)
            *format.pNumber = static_cast<CLIPFORMAT>(RegisterClipboardFormatW(format.name));
}

// The comma expression calls Register for its effect and yields true; the constant exists to
// trigger that call.
const bool g_bStaticFormatsRegistered = (Register(true), true);
} // namespace

std::span<const RecordClipboardFormat> RecordClipboardFormatTable()
{
    return formats;
}

void RegisterStartupClipboardFormats()
{
    Register(false);
}
