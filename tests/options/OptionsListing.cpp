/*
 * Turns a COptions object into a list of "Key=value" texts and offers a way to move a whole object
 * off its defaults. Tests compare two such lists to learn whether two objects agree in every
 * setting, for example after saving and loading or after cloning. The two functions belong
 * together: a setting missing from the list is not compared, and one missing from the change keeps
 * its default, so a lost value would not be noticed. A new setting therefore has to go into both.
 */
#include "OptionsListing.h"

#include <string>

std::vector<std::string> ListSettings(const COptions& options)
{
    return {
        "Sprache=" + std::to_string(options.GetSprache()),
        "Dezimaltrennzeichen=" + ToUTF8(options.GetDezimaltrennzeichen()),
        "EMailSendMethode=" + std::to_string(options.GetEMailSendMethode()),
        "E_Mail_Adresse__zum_Senden_=" + ToUTF8(options.GetE_Mail_Adresse__zum_Senden_()),
        "Leertaste_im_Projektbaum_markiert_Dokument_Ordner=" +
            std::to_string(options.GetLeertaste_im_Projektbaum_markiert_Dokument_Ordner()),
        "Format_text_in_clipboard=" + std::to_string(options.GetFormat_text_in_clipboard()),
        "Microsoft_Webviewer_verwenden=" + std::to_string(options.GetMicrosoft_Webviewer_verwenden()),
        "nur_aktuelle_Ordner_anzeigen=" + std::to_string(options.Getnur_aktuelle_Ordner_anzeigen()),
        "Scandatum_im_Kalender_anzeigen=" + std::to_string(options.GetScandatum_im_Kalender_anzeigen()),
        "Eingangsdatum_im_Kalender_anzeigen=" +
            std::to_string(options.GetEingangsdatum_im_Kalender_anzeigen()),
        "Mit__Zoom_auf_Seitenbreite__starten=" +
            std::to_string(options.GetMit__Zoom_auf_Seitenbreite__starten()),
        "Bei_Springen_zum_Suchergebnis_den_Projektbaum__einklappen_=" +
            std::to_string(options.GetBei_Springen_zum_Suchergebnis_den_Projektbaum__einklappen_()),
        "Schriftgrose_Berichtvorschau=" + std::to_string(options.GetSchriftgrose_Berichtvorschau()),
        "DialogFontSizePercent=" + std::to_string(options.GetDialogFontSizePercent()),
        "Verzeichnis_Projekte=" + ToUTF8(options.GetVerzeichnis_Projekte()),
        "Vorlagen_Verzeichnis=" + ToUTF8(options.GetVorlagen_Verzeichnis()),
        "Eingangsverzeichnis=" + ToUTF8(options.GetEingangsverzeichnis()),
        "Dokumentenverzeichnis=" + ToUTF8(options.GetDokumentenverzeichnis()),
        "alternatives_Dokumentenverzeichnis=" + ToUTF8(options.Getalternatives_Dokumentenverzeichnis()),
        "Bearbeiter=" + ToUTF8(options.GetBearbeiter()),
        "Texterkennungs_Verzeichnis=" + ToUTF8(options.GetTexterkennungs_Verzeichnis()),
        "Beim_Erfassen_Datum_setzen=" + std::to_string(options.GetBeim_Erfassen_Datum_setzen()),
        "Neue_Dokumente_vorne_einfugen=" + std::to_string(options.GetNeue_Dokumente_vorne_einfugen()),
        "Beim_Offnen_neue_Dokumente_suchen=" + std::to_string(options.GetBeim_Offnen_neue_Dokumente_suchen()),
        "Keine_Ruckfrage_beim__Loschen_mit_Bilddatei=" +
            std::to_string(options.GetKeine_Ruckfrage_beim__Loschen_mit_Bilddatei()),
        "Enter_im_Verzeichnisbaum_ersetzt_Bilddatei=" +
            std::to_string(options.GetEnter_im_Verzeichnisbaum_ersetzt_Bilddatei()),
        "Bei_parallelen_Ordner_Name_per_Dialog_erfassen=" +
            std::to_string(options.GetBei_parallelen_Ordner_Name_per_Dialog_erfassen()),
        "Drag___Drop_erlauben=" + std::to_string(options.GetDrag___Drop_erlauben()),
        "Nicht_vorhandene_Dokumente_aus_Projektbaum_entfernen=" +
            std::to_string(options.GetNicht_vorhandene_Dokumente_aus_Projektbaum_entfernen()),
        "Speichern_als=" + std::to_string(options.GetSpeichern_als()),
        "Graustufen_Speichern_als=" + std::to_string(options.GetGraustufen_Speichern_als()),
        "Farbe_Speichern_als=" + std::to_string(options.GetFarbe_Speichern_als()),
        "Erweiterungen_Schnellansicht=" + ToUTF8(options.GetErweiterungen_Schnellansicht()),
        "Erweiterungen=" + ToUTF8(options.GetErweiterungen()),
        "Word_Dokumente_fur_Preview_konvertieren=" +
            std::to_string(options.GetWord_Dokumente_fur_Preview_konvertieren()),
        "Excel_Dokumente_fur_Preview_konvertieren=" +
            std::to_string(options.GetExcel_Dokumente_fur_Preview_konvertieren()),
        "Outlook_Msg_Dateien_fur_Preview_konvertieren=" +
            std::to_string(options.GetOutlook_Msg_Dateien_fur_Preview_konvertieren()),
        "Microsoft_Office_fur_Preview_konvertieren=" +
            std::to_string(options.GetMicrosoft_Office_fur_Preview_konvertieren()),
        "LibreOffice=" + ToUTF8(options.GetLibreOffice()),
        "LibreOffice_Dokumente_konvertieren=" +
            std::to_string(options.GetLibreOffice_Dokumente_konvertieren()),
        "Konvertieren_mit_Convert_Bat_Datei=" +
            std::to_string(options.GetKonvertieren_mit_Convert_Bat_Datei()),
        "tesseract=" + ToUTF8(options.Gettesseract()),
        "Parameter_tesseract=" + ToUTF8(options.GetParameter_tesseract()),
        "PythonScriptVerzeichnis=" + ToUTF8(options.GetPythonScriptVerzeichnis()),
        "KiOllamaModel=" + ToUTF8(options.GetKiOllamaModel()),
        "OcrAutoNachScan=" + std::to_string(options.GetOcrAutoNachScan()),
        "KiAutoNachScan=" + std::to_string(options.GetKiAutoNachScan()),
        "ZusammenhaengendScannenDefault=" + std::to_string(options.GetZusammenhaengendScannenDefault()),
        "ScanStatusDialogAnzeigen=" + std::to_string(options.GetScanStatusDialogAnzeigen()),
    };
}

// Each value has to differ from the constructor's default, otherwise a setting that was never
// saved, loaded or copied would look right by chance. The result does not depend on what the
// object held before, because each value is set outright.
void ChangeEverySetting(COptions& options)
{
    options.SetSprache(44);
    // The quotes, the blank and the umlauts must come back unchanged from the profile. The number
    // makes each text different, so two mixed-up keys show. It is the setting's place in the list
    // plus 3: this is the second entry and holds 5.
    options.SetDezimaltrennzeichen(L"Wert \"5\" äß");
    options.SetEMailSendMethode(66);
    options.SetE_Mail_Adresse__zum_Senden_(L"Wert \"7\" äß");
    // A flag is stored as Y or N and has only two values to choose from, so each one gets the
    // opposite of its default. This one starts at 1 and becomes 0, the next starts at 0 and
    // becomes 1.
    options.SetLeertaste_im_Projektbaum_markiert_Dokument_Ordner(0);
    options.SetFormat_text_in_clipboard(1);
    options.SetMicrosoft_Webviewer_verwenden(0);
    options.Setnur_aktuelle_Ordner_anzeigen(1);
    options.SetScandatum_im_Kalender_anzeigen(1);
    options.SetEingangsdatum_im_Kalender_anzeigen(0);
    options.SetMit__Zoom_auf_Seitenbreite__starten(0);
    options.SetBei_Springen_zum_Suchergebnis_den_Projektbaum__einklappen_(0);
    options.SetSchriftgrose_Berichtvorschau(176);
    // The fraction shows that the value is not cut to a whole number on its way through the
    // profile. Loading it also sets the font scale, here to 77.25 / 100 = 0.7725.
    options.SetDialogFontSizePercent(77.25);
    // The folder values hold none of the markers that loading replaces by the program folder, so
    // they come back as they were set. The number again follows the place in the list: this is
    // entry 15 and holds 18.
    options.SetVerzeichnis_Projekte(CDirectory(L"/Ordner 18/Verzeichnis_Projekte"));
    options.SetVorlagen_Verzeichnis(CDirectory(L"/Ordner 19/Vorlagen_Verzeichnis"));
    options.SetEingangsverzeichnis(CDirectory(L"/Ordner 20/Eingangsverzeichnis"));
    options.SetDokumentenverzeichnis(CDirectory(L"/Ordner 21/Dokumentenverzeichnis"));
    options.Setalternatives_Dokumentenverzeichnis(
        CDirectory(L"/Ordner 22/alternatives_Dokumentenverzeichnis"));
    options.SetBearbeiter(L"Wert \"23\" äß");
    options.SetTexterkennungs_Verzeichnis(CDirectory(L"/Ordner 24/Texterkennungs_Verzeichnis"));
    options.SetBeim_Erfassen_Datum_setzen(1);
    options.SetNeue_Dokumente_vorne_einfugen(1);
    options.SetBeim_Offnen_neue_Dokumente_suchen(1);
    options.SetKeine_Ruckfrage_beim__Loschen_mit_Bilddatei(1);
    options.SetEnter_im_Verzeichnisbaum_ersetzt_Bilddatei(1);
    options.SetBei_parallelen_Ordner_Name_per_Dialog_erfassen(1);
    options.SetDrag___Drop_erlauben(1);
    options.SetNicht_vorhandene_Dokumente_aus_Projektbaum_entfernen(0);
    // These three are whole numbers and not flags. Values beyond 0 and 1, two of them negative,
    // would not survive being stored as Y or N or losing their sign.
    options.SetSpeichern_als(-33);
    options.SetGraustufen_Speichern_als(374);
    options.SetFarbe_Speichern_als(-35);
    options.SetErweiterungen_Schnellansicht(L"Wert \"36\" äß");
    options.SetErweiterungen(L"Wert \"37\" äß");
    options.SetWord_Dokumente_fur_Preview_konvertieren(0);
    options.SetExcel_Dokumente_fur_Preview_konvertieren(0);
    options.SetOutlook_Msg_Dateien_fur_Preview_konvertieren(0);
    options.SetMicrosoft_Office_fur_Preview_konvertieren(1);
    // File settings are a kind of their own beside the folders: they too hold a path, but loading
    // does not replace markers in them.
    options.SetLibreOffice(CFilename(L"/Programme/LibreOffice 42"));
    options.SetLibreOffice_Dokumente_konvertieren(1);
    options.SetKonvertieren_mit_Convert_Bat_Datei(1);
    options.Settesseract(CFilename(L"/Programme/tesseract 45"));
    options.SetParameter_tesseract(L"Wert \"46\" äß");
    options.SetPythonScriptVerzeichnis(CDirectory(L"/Ordner 47/PythonScriptVerzeichnis"));
    options.SetKiOllamaModel(L"Wert \"48\" äß");
    // The defaults 1 and 0 of OcrAutoNachScan and KiAutoNachScan look like flags, yet these
    // settings are stored as whole numbers. KindsAsStored reads KiAutoNachScan back with
    // GetProfileInt and expects the 550 set here, so a 0 or 1 would prove less.
    options.SetOcrAutoNachScan(-49);
    options.SetKiAutoNachScan(550);
    options.SetZusammenhaengendScannenDefault(-51);
    options.SetScanStatusDialogAnzeigen(572);
}
