#pragma once
// The 49 program settings with their defaults, in the order the program keeps them.
// Flags hold 0 or 1; folders and files are kept exactly as they were set, no "/" added
// or removed.

#include "foundation/system/paths/Directory.h"
#include "foundation/system/files/Filename.h"
#include "platform/CString.h"

struct OptionsValues
{
    // General
    int Sprache = 0;
    CString Dezimaltrennzeichen = L",";
    int EMailSendMethode = 0;
    CString E_Mail_Adresse__zum_Senden_;
    int Leertaste_im_Projektbaum_markiert_Dokument_Ordner = 1;
    int Format_text_in_clipboard = 0;
    int Microsoft_Webviewer_verwenden = 1;
    int nur_aktuelle_Ordner_anzeigen = 0;
    int Scandatum_im_Kalender_anzeigen = 0;
    int Eingangsdatum_im_Kalender_anzeigen = 1;
    int Mit__Zoom_auf_Seitenbreite__starten = 1;
    int Bei_Springen_zum_Suchergebnis_den_Projektbaum__einklappen_ = 1;
    int Schriftgrose_Berichtvorschau = 16;
    double DialogFontSizePercent = 100.0;

    // Folders and editor
    CDirectory Verzeichnis_Projekte;
    CDirectory Vorlagen_Verzeichnis;
    CDirectory Eingangsverzeichnis;
    CDirectory Dokumentenverzeichnis;
    CDirectory alternatives_Dokumentenverzeichnis;
    CString Bearbeiter;
    CDirectory Texterkennungs_Verzeichnis;

    // Documents and storing
    int Beim_Erfassen_Datum_setzen = 0;
    int Neue_Dokumente_vorne_einfugen = 0;
    int Beim_Offnen_neue_Dokumente_suchen = 0;
    int Keine_Ruckfrage_beim__Loschen_mit_Bilddatei = 0;
    int Enter_im_Verzeichnisbaum_ersetzt_Bilddatei = 0;
    int Bei_parallelen_Ordner_Name_per_Dialog_erfassen = 0;
    int Drag___Drop_erlauben = 0;
    int Nicht_vorhandene_Dokumente_aus_Projektbaum_entfernen = 1;
    int Speichern_als = 0;
    int Graustufen_Speichern_als = 0;
    int Farbe_Speichern_als = 0;
    CString Erweiterungen_Schnellansicht = L".tif .jpg .gif .pdf .htm .html .png";
    CString Erweiterungen = L".tif .jpg .jpeg .doc .gif .htm .html .jnt .odt .png .pdf .docx .xls .xlsx .msg";

    // Conversion for the preview
    int Word_Dokumente_fur_Preview_konvertieren = 1;
    int Excel_Dokumente_fur_Preview_konvertieren = 1;
    int Outlook_Msg_Dateien_fur_Preview_konvertieren = 1;
    int Microsoft_Office_fur_Preview_konvertieren = 0;
    CFilename LibreOffice;
    int LibreOffice_Dokumente_konvertieren = 0;
    int Konvertieren_mit_Convert_Bat_Datei = 0;

    // Text recognition, AI and scanning
    CFilename tesseract;
    CString Parameter_tesseract = L"-l deu --tessdata-dir \"%OCRDIR%/tessdata\"";
    CDirectory PythonScriptVerzeichnis;
    CString KiOllamaModel = L"qwen3:8b";
    // The four scan switches are stored as integers, not as flags.
    int OcrAutoNachScan = 1;
    int KiAutoNachScan = 0;
    int ZusammenhaengendScannenDefault = 1;
    int ScanStatusDialogAnzeigen = 1;
};
