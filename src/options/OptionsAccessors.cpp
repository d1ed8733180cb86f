/*
 * Holds the program's settings behind one getter and one setter per field of m_values. Getters
 * return copies, so changing a returned CString, CDirectory or CFilename leaves the setting as it
 * was until the setter is called. Setters assign and do nothing else: they check no range, tell no
 * window and save nothing, so callers see to that themselves. The options dialog is one such
 * caller: it reads the values in COptions_Dialog::LoadParameters and writes them in
 * StoreToOptions. A new setting needs its field, its two accessors and a line in both of those
 * methods.
 */
#include "options/Options.h"

// A position in the list of combo box 1001, not a language code; reordering that list changes what
// stored numbers mean.
int COptions::GetSprache() const
{
    return m_values.Sprache;
}
void COptions::SetSprache(int value)
{
    m_values.Sprache = value;
}

CString COptions::GetDezimaltrennzeichen() const
{
    return m_values.Dezimaltrennzeichen;
}
// The dialog calls this as soon as a separator is picked from the list, and StoreToOptions calls
// it again after OK.
void COptions::SetDezimaltrennzeichen(CString value)
{
    m_values.Dezimaltrennzeichen = value;
}

// List position from combo box 1005; the default 0 is its first entry.
int COptions::GetEMailSendMethode() const
{
    return m_values.EMailSendMethode;
}
void COptions::SetEMailSendMethode(int value)
{
    m_values.EMailSendMethode = value;
}

// Empty by default and returned as typed, so a caller has to expect both no address and a
// malformed one.
CString COptions::GetE_Mail_Adresse__zum_Senden_() const
{
    return m_values.E_Mail_Adresse__zum_Senden_;
}
void COptions::SetE_Mail_Adresse__zum_Senden_(CString value)
{
    m_values.E_Mail_Adresse__zum_Senden_ = value;
}

int COptions::GetLeertaste_im_Projektbaum_markiert_Dokument_Ordner() const
{
    return m_values.Leertaste_im_Projektbaum_markiert_Dokument_Ordner;
}
void COptions::SetLeertaste_im_Projektbaum_markiert_Dokument_Ordner(int value)
{
    m_values.Leertaste_im_Projektbaum_markiert_Dokument_Ordner = value;
}

// Although the name suggests a choice of formats, the dialog ties this to check box 1012, so the
// number it stores is a check state.
int COptions::GetFormat_text_in_clipboard() const
{
    return m_values.Format_text_in_clipboard;
}
void COptions::SetFormat_text_in_clipboard(int value)
{
    m_values.Format_text_in_clipboard = value;
}

int COptions::GetMicrosoft_Webviewer_verwenden() const
{
    return m_values.Microsoft_Webviewer_verwenden;
}
void COptions::SetMicrosoft_Webviewer_verwenden(int value)
{
    m_values.Microsoft_Webviewer_verwenden = value;
}

// The letter after "Get" is lower case because the accessor repeats the field's spelling; the
// setter does the same.
int COptions::Getnur_aktuelle_Ordner_anzeigen() const
{
    return m_values.nur_aktuelle_Ordner_anzeigen;
}
void COptions::Setnur_aktuelle_Ordner_anzeigen(int value)
{
    m_values.nur_aktuelle_Ordner_anzeigen = value;
}

// Independent of the next flag: both dates may be on or off together. By default this one is off
// and the other on.
int COptions::GetScandatum_im_Kalender_anzeigen() const
{
    return m_values.Scandatum_im_Kalender_anzeigen;
}
void COptions::SetScandatum_im_Kalender_anzeigen(int value)
{
    m_values.Scandatum_im_Kalender_anzeigen = value;
}

int COptions::GetEingangsdatum_im_Kalender_anzeigen() const
{
    return m_values.Eingangsdatum_im_Kalender_anzeigen;
}
void COptions::SetEingangsdatum_im_Kalender_anzeigen(int value)
{
    m_values.Eingangsdatum_im_Kalender_anzeigen = value;
}

int COptions::GetMit__Zoom_auf_Seitenbreite__starten() const
{
    return m_values.Mit__Zoom_auf_Seitenbreite__starten;
}
void COptions::SetMit__Zoom_auf_Seitenbreite__starten(int value)
{
    m_values.Mit__Zoom_auf_Seitenbreite__starten = value;
}

int COptions::GetBei_Springen_zum_Suchergebnis_den_Projektbaum__einklappen_() const
{
    return m_values.Bei_Springen_zum_Suchergebnis_den_Projektbaum__einklappen_;
}
void COptions::SetBei_Springen_zum_Suchergebnis_den_Projektbaum__einklappen_(int value)
{
    m_values.Bei_Springen_zum_Suchergebnis_den_Projektbaum__einklappen_ = value;
}

// A whole number typed in edit 1019, 16 by default.
int COptions::GetSchriftgrose_Berichtvorschau() const
{
    return m_values.Schriftgrose_Berichtvorschau;
}
void COptions::SetSchriftgrose_Berichtvorschau(int value)
{
    m_values.Schriftgrose_Berichtvorschau = value;
}

// The one floating-point setting here. It is a percentage, so a reader that scales by it divides
// by 100 first: the default 100.0 gives a factor of 1.0.
double COptions::GetDialogFontSizePercent() const
{
    return m_values.DialogFontSizePercent;
}
void COptions::SetDialogFontSizePercent(double value)
{
    m_values.DialogFontSizePercent = value;
}

// Like the other folder settings this is empty until something sets it; no folder is created or
// looked for on the way out.
CDirectory COptions::GetVerzeichnis_Projekte() const
{
    return m_values.Verzeichnis_Projekte;
}
// The dialog keeps folders as plain text and builds the CDirectory just before this call.
void COptions::SetVerzeichnis_Projekte(CDirectory value)
{
    m_values.Verzeichnis_Projekte = value;
}

CDirectory COptions::GetVorlagen_Verzeichnis() const
{
    return m_values.Vorlagen_Verzeichnis;
}
void COptions::SetVorlagen_Verzeichnis(CDirectory value)
{
    m_values.Vorlagen_Verzeichnis = value;
}

CDirectory COptions::GetEingangsverzeichnis() const
{
    return m_values.Eingangsverzeichnis;
}
void COptions::SetEingangsverzeichnis(CDirectory value)
{
    m_values.Eingangsverzeichnis = value;
}

CDirectory COptions::GetDokumentenverzeichnis() const
{
    return m_values.Dokumentenverzeichnis;
}
void COptions::SetDokumentenverzeichnis(CDirectory value)
{
    m_values.Dokumentenverzeichnis = value;
}

// No fallback happens here: whoever finds Dokumentenverzeichnis unusable has to ask for this
// folder itself and allow for it being empty too.
CDirectory COptions::Getalternatives_Dokumentenverzeichnis() const
{
    return m_values.alternatives_Dokumentenverzeichnis;
}
void COptions::Setalternatives_Dokumentenverzeichnis(CDirectory value)
{
    m_values.alternatives_Dokumentenverzeichnis = value;
}

CString COptions::GetBearbeiter() const
{
    return m_values.Bearbeiter;
}
void COptions::SetBearbeiter(CString value)
{
    m_values.Bearbeiter = value;
}

CDirectory COptions::GetTexterkennungs_Verzeichnis() const
{
    return m_values.Texterkennungs_Verzeichnis;
}
void COptions::SetTexterkennungs_Verzeichnis(CDirectory value)
{
    m_values.Texterkennungs_Verzeichnis = value;
}

int COptions::GetBeim_Erfassen_Datum_setzen() const
{
    return m_values.Beim_Erfassen_Datum_setzen;
}
void COptions::SetBeim_Erfassen_Datum_setzen(int value)
{
    m_values.Beim_Erfassen_Datum_setzen = value;
}

int COptions::GetNeue_Dokumente_vorne_einfugen() const
{
    return m_values.Neue_Dokumente_vorne_einfugen;
}
void COptions::SetNeue_Dokumente_vorne_einfugen(int value)
{
    m_values.Neue_Dokumente_vorne_einfugen = value;
}

int COptions::GetBeim_Offnen_neue_Dokumente_suchen() const
{
    return m_values.Beim_Offnen_neue_Dokumente_suchen;
}
void COptions::SetBeim_Offnen_neue_Dokumente_suchen(int value)
{
    m_values.Beim_Offnen_neue_Dokumente_suchen = value;
}

// The name is a negative: 1 stands for no question before deleting, so the default 0 is the
// careful side. Mind this when testing the value.
int COptions::GetKeine_Ruckfrage_beim__Loschen_mit_Bilddatei() const
{
    return m_values.Keine_Ruckfrage_beim__Loschen_mit_Bilddatei;
}
void COptions::SetKeine_Ruckfrage_beim__Loschen_mit_Bilddatei(int value)
{
    m_values.Keine_Ruckfrage_beim__Loschen_mit_Bilddatei = value;
}

int COptions::GetEnter_im_Verzeichnisbaum_ersetzt_Bilddatei() const
{
    return m_values.Enter_im_Verzeichnisbaum_ersetzt_Bilddatei;
}
void COptions::SetEnter_im_Verzeichnisbaum_ersetzt_Bilddatei(int value)
{
    m_values.Enter_im_Verzeichnisbaum_ersetzt_Bilddatei = value;
}

int COptions::GetBei_parallelen_Ordner_Name_per_Dialog_erfassen() const
{
    return m_values.Bei_parallelen_Ordner_Name_per_Dialog_erfassen;
}
void COptions::SetBei_parallelen_Ordner_Name_per_Dialog_erfassen(int value)
{
    m_values.Bei_parallelen_Ordner_Name_per_Dialog_erfassen = value;
}

int COptions::GetDrag___Drop_erlauben() const
{
    return m_values.Drag___Drop_erlauben;
}
void COptions::SetDrag___Drop_erlauben(int value)
{
    m_values.Drag___Drop_erlauben = value;
}

// On by default, unlike the other seven flags of the same group in OptionsValues, which start at
// 0.
int COptions::GetNicht_vorhandene_Dokumente_aus_Projektbaum_entfernen() const
{
    return m_values.Nicht_vorhandene_Dokumente_aus_Projektbaum_entfernen;
}
void COptions::SetNicht_vorhandene_Dokumente_aus_Projektbaum_entfernen(int value)
{
    m_values.Nicht_vorhandene_Dokumente_aus_Projektbaum_entfernen = value;
}

// This and the next two are positions in three separate combo boxes (1056, 1058 and 1060). Setting
// one leaves the others alone, and the order of the list entries has to stay fixed for stored
// numbers to keep their meaning.
int COptions::GetSpeichern_als() const
{
    return m_values.Speichern_als;
}
void COptions::SetSpeichern_als(int value)
{
    m_values.Speichern_als = value;
}

int COptions::GetGraustufen_Speichern_als() const
{
    return m_values.Graustufen_Speichern_als;
}
void COptions::SetGraustufen_Speichern_als(int value)
{
    m_values.Graustufen_Speichern_als = value;
}

int COptions::GetFarbe_Speichern_als() const
{
    return m_values.Farbe_Speichern_als;
}
void COptions::SetFarbe_Speichern_als(int value)
{
    m_values.Farbe_Speichern_als = value;
}

// Extensions with their dots, separated by blanks. Compare whole entries: a plain search for
// ".htm" also hits ".html".
CString COptions::GetErweiterungen_Schnellansicht() const
{
    return m_values.Erweiterungen_Schnellansicht;
}
void COptions::SetErweiterungen_Schnellansicht(CString value)
{
    m_values.Erweiterungen_Schnellansicht = value;
}

// Same format as the quick-view list. The defaults here include all seven of that list's entries,
// but nothing keeps the two in step once either is edited.
CString COptions::GetErweiterungen() const
{
    return m_values.Erweiterungen;
}
void COptions::SetErweiterungen(CString value)
{
    m_values.Erweiterungen = value;
}

// This and the Excel and Outlook flags keep their value while the Microsoft Office switch is off;
// the dialog then merely disables their boxes. A reader therefore has to look at the switch as
// well.
int COptions::GetWord_Dokumente_fur_Preview_konvertieren() const
{
    return m_values.Word_Dokumente_fur_Preview_konvertieren;
}
void COptions::SetWord_Dokumente_fur_Preview_konvertieren(int value)
{
    m_values.Word_Dokumente_fur_Preview_konvertieren = value;
}

int COptions::GetExcel_Dokumente_fur_Preview_konvertieren() const
{
    return m_values.Excel_Dokumente_fur_Preview_konvertieren;
}
void COptions::SetExcel_Dokumente_fur_Preview_konvertieren(int value)
{
    m_values.Excel_Dokumente_fur_Preview_konvertieren = value;
}

int COptions::GetOutlook_Msg_Dateien_fur_Preview_konvertieren() const
{
    return m_values.Outlook_Msg_Dateien_fur_Preview_konvertieren;
}
void COptions::SetOutlook_Msg_Dateien_fur_Preview_konvertieren(int value)
{
    m_values.Outlook_Msg_Dateien_fur_Preview_konvertieren = value;
}

// Off by default although the three document flags it governs start at 1, so turning it on brings
// them into effect together.
int COptions::GetMicrosoft_Office_fur_Preview_konvertieren() const
{
    return m_values.Microsoft_Office_fur_Preview_konvertieren;
}
// OnMicrosoftOfficeChanged passes this setter and its getter as member pointers, so their
// signatures must stay void(int) and int() const.
void COptions::SetMicrosoft_Office_fur_Preview_konvertieren(int value)
{
    m_values.Microsoft_Office_fur_Preview_konvertieren = value;
}

// The path alone turns nothing on; LibreOffice_Dokumente_konvertieren is the separate switch.
CFilename COptions::GetLibreOffice() const
{
    return m_values.LibreOffice;
}
void COptions::SetLibreOffice(CFilename value)
{
    m_values.LibreOffice = value;
}

// Also handed over as a member pointer, by OnLibreOfficeChanged, which ties the signatures of this
// pair in the same way.
int COptions::GetLibreOffice_Dokumente_konvertieren() const
{
    return m_values.LibreOffice_Dokumente_konvertieren;
}
void COptions::SetLibreOffice_Dokumente_konvertieren(int value)
{
    m_values.LibreOffice_Dokumente_konvertieren = value;
}

int COptions::GetKonvertieren_mit_Convert_Bat_Datei() const
{
    return m_values.Konvertieren_mit_Convert_Bat_Datei;
}
void COptions::SetKonvertieren_mit_Convert_Bat_Datei(int value)
{
    m_values.Konvertieren_mit_Convert_Bat_Datei = value;
}

// Empty is a meaningful value: the tesseract check then takes the program that
// FindInstalledTesseract comes up with.
CFilename COptions::Gettesseract() const
{
    return m_values.tesseract;
}
void COptions::Settesseract(CFilename value)
{
    m_values.tesseract = value;
}

// Returned raw. The default still holds the placeholder %OCRDIR% and quotes around the folder, so
// a reader has to replace and unquote before using it.
CString COptions::GetParameter_tesseract() const
{
    return m_values.Parameter_tesseract;
}
void COptions::SetParameter_tesseract(CString value)
{
    m_values.Parameter_tesseract = value;
}

CDirectory COptions::GetPythonScriptVerzeichnis() const
{
    return m_values.PythonScriptVerzeichnis;
}
void COptions::SetPythonScriptVerzeichnis(CDirectory value)
{
    m_values.PythonScriptVerzeichnis = value;
}

// Free text; whether a server offers that model is not known here.
CString COptions::GetKiOllamaModel() const
{
    return m_values.KiOllamaModel;
}
void COptions::SetKiOllamaModel(CString value)
{
    m_values.KiOllamaModel = value;
}

int COptions::GetOcrAutoNachScan() const
{
    return m_values.OcrAutoNachScan;
}
void COptions::SetOcrAutoNachScan(int value)
{
    m_values.OcrAutoNachScan = value;
}

int COptions::GetKiAutoNachScan() const
{
    return m_values.KiAutoNachScan;
}
void COptions::SetKiAutoNachScan(int value)
{
    m_values.KiAutoNachScan = value;
}

// The stored default, not the state of the running scan switch.
int COptions::GetZusammenhaengendScannenDefault() const
{
    return m_values.ZusammenhaengendScannenDefault;
}
// Calling this alone leaves the running switch as it is; StoreToOptions sets that in a separate
// step.
void COptions::SetZusammenhaengendScannenDefault(int value)
{
    m_values.ZusammenhaengendScannenDefault = value;
}

int COptions::GetScanStatusDialogAnzeigen() const
{
    return m_values.ScanStatusDialogAnzeigen;
}
void COptions::SetScanStatusDialogAnzeigen(int value)
{
    m_values.ScanStatusDialogAnzeigen = value;
}
