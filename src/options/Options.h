#pragma once
// The program's settings: read from and written to the section "COptions" of the
// application profile, with a default for every value the profile lacks. One object
// for the whole program, g_Options, is read by every part of it.

#include "options/OptionsValues.h"
#include "platform/Object.h"

class COptions : public CObject
{
    DECLARE_SERIAL(COptions)

public:
    // Every setting at its default.
    COptions();

    // The accessors store and answer the values unchanged, with no checks.
    virtual int GetSprache() const;
    virtual void SetSprache(int value);
    virtual CString GetDezimaltrennzeichen() const;
    virtual void SetDezimaltrennzeichen(CString value);
    virtual int GetEMailSendMethode() const;
    virtual void SetEMailSendMethode(int value);
    virtual CString GetE_Mail_Adresse__zum_Senden_() const;
    virtual void SetE_Mail_Adresse__zum_Senden_(CString value);
    virtual int GetLeertaste_im_Projektbaum_markiert_Dokument_Ordner() const;
    virtual void SetLeertaste_im_Projektbaum_markiert_Dokument_Ordner(int value);
    virtual int GetFormat_text_in_clipboard() const;
    virtual void SetFormat_text_in_clipboard(int value);
    virtual int GetMicrosoft_Webviewer_verwenden() const;
    virtual void SetMicrosoft_Webviewer_verwenden(int value);
    virtual int Getnur_aktuelle_Ordner_anzeigen() const;
    virtual void Setnur_aktuelle_Ordner_anzeigen(int value);
    virtual int GetScandatum_im_Kalender_anzeigen() const;
    virtual void SetScandatum_im_Kalender_anzeigen(int value);
    virtual int GetEingangsdatum_im_Kalender_anzeigen() const;
    virtual void SetEingangsdatum_im_Kalender_anzeigen(int value);
    virtual int GetMit__Zoom_auf_Seitenbreite__starten() const;
    virtual void SetMit__Zoom_auf_Seitenbreite__starten(int value);
    virtual int GetBei_Springen_zum_Suchergebnis_den_Projektbaum__einklappen_() const;
    virtual void SetBei_Springen_zum_Suchergebnis_den_Projektbaum__einklappen_(int value);
    virtual int GetSchriftgrose_Berichtvorschau() const;
    virtual void SetSchriftgrose_Berichtvorschau(int value);
    virtual double GetDialogFontSizePercent() const;
    virtual void SetDialogFontSizePercent(double value);
    virtual CDirectory GetVerzeichnis_Projekte() const;
    virtual void SetVerzeichnis_Projekte(CDirectory value);
    virtual CDirectory GetVorlagen_Verzeichnis() const;
    virtual void SetVorlagen_Verzeichnis(CDirectory value);
    virtual CDirectory GetEingangsverzeichnis() const;
    virtual void SetEingangsverzeichnis(CDirectory value);
    // The folder scanned pages wait in while no folder of a project takes them.
    virtual CDirectory GetScanInputDirectory() const { return GetEingangsverzeichnis(); }
    virtual CDirectory GetDokumentenverzeichnis() const;
    virtual void SetDokumentenverzeichnis(CDirectory value);
    virtual CDirectory Getalternatives_Dokumentenverzeichnis() const;
    virtual void Setalternatives_Dokumentenverzeichnis(CDirectory value);
    virtual CString GetBearbeiter() const;
    virtual void SetBearbeiter(CString value);
    virtual CDirectory GetTexterkennungs_Verzeichnis() const;
    virtual void SetTexterkennungs_Verzeichnis(CDirectory value);
    virtual int GetBeim_Erfassen_Datum_setzen() const;
    virtual void SetBeim_Erfassen_Datum_setzen(int value);
    virtual int GetNeue_Dokumente_vorne_einfugen() const;
    virtual void SetNeue_Dokumente_vorne_einfugen(int value);
    virtual int GetBeim_Offnen_neue_Dokumente_suchen() const;
    virtual void SetBeim_Offnen_neue_Dokumente_suchen(int value);
    virtual int GetKeine_Ruckfrage_beim__Loschen_mit_Bilddatei() const;
    virtual void SetKeine_Ruckfrage_beim__Loschen_mit_Bilddatei(int value);
    virtual int GetEnter_im_Verzeichnisbaum_ersetzt_Bilddatei() const;
    virtual void SetEnter_im_Verzeichnisbaum_ersetzt_Bilddatei(int value);
    virtual int GetBei_parallelen_Ordner_Name_per_Dialog_erfassen() const;
    virtual void SetBei_parallelen_Ordner_Name_per_Dialog_erfassen(int value);
    virtual int GetDrag___Drop_erlauben() const;
    virtual void SetDrag___Drop_erlauben(int value);
    virtual int GetNicht_vorhandene_Dokumente_aus_Projektbaum_entfernen() const;
    virtual void SetNicht_vorhandene_Dokumente_aus_Projektbaum_entfernen(int value);
    virtual int GetSpeichern_als() const;
    virtual void SetSpeichern_als(int value);
    virtual int GetGraustufen_Speichern_als() const;
    virtual void SetGraustufen_Speichern_als(int value);
    virtual int GetFarbe_Speichern_als() const;
    virtual void SetFarbe_Speichern_als(int value);
    virtual CString GetErweiterungen_Schnellansicht() const;
    virtual void SetErweiterungen_Schnellansicht(CString value);
    virtual CString GetErweiterungen() const;
    virtual void SetErweiterungen(CString value);
    virtual int GetWord_Dokumente_fur_Preview_konvertieren() const;
    virtual void SetWord_Dokumente_fur_Preview_konvertieren(int value);
    virtual int GetExcel_Dokumente_fur_Preview_konvertieren() const;
    virtual void SetExcel_Dokumente_fur_Preview_konvertieren(int value);
    virtual int GetOutlook_Msg_Dateien_fur_Preview_konvertieren() const;
    virtual void SetOutlook_Msg_Dateien_fur_Preview_konvertieren(int value);
    virtual int GetMicrosoft_Office_fur_Preview_konvertieren() const;
    virtual void SetMicrosoft_Office_fur_Preview_konvertieren(int value);
    virtual CFilename GetLibreOffice() const;
    virtual void SetLibreOffice(CFilename value);
    virtual int GetLibreOffice_Dokumente_konvertieren() const;
    virtual void SetLibreOffice_Dokumente_konvertieren(int value);
    virtual int GetKonvertieren_mit_Convert_Bat_Datei() const;
    virtual void SetKonvertieren_mit_Convert_Bat_Datei(int value);
    virtual CFilename Gettesseract() const;
    virtual void Settesseract(CFilename value);
    virtual CString GetParameter_tesseract() const;
    virtual void SetParameter_tesseract(CString value);
    virtual CDirectory GetPythonScriptVerzeichnis() const;
    virtual void SetPythonScriptVerzeichnis(CDirectory value);
    virtual CString GetKiOllamaModel() const;
    virtual void SetKiOllamaModel(CString value);
    virtual int GetOcrAutoNachScan() const;
    virtual void SetOcrAutoNachScan(int value);
    virtual int GetKiAutoNachScan() const;
    virtual void SetKiAutoNachScan(int value);
    virtual int GetZusammenhaengendScannenDefault() const;
    virtual void SetZusammenhaengendScannenDefault(int value);
    virtual int GetScanStatusDialogAnzeigen() const;
    virtual void SetScanStatusDialogAnzeigen(int value);

    // Every setting at its default again; neither the profile nor the font scale change.
    virtual void ResetToDefaults();
    // A new object, owned by the caller, with all settings of this one.
    virtual COptions* Clone() const;

    // Reads every setting, then sets the font-scale factor from DialogFontSizePercent.
    void LoadFromRegistry();
    // Writes every setting, also those at their default.
    void SaveToRegistry() const;
    // Runs the options dialog on this object; TRUE after OK, when its values are stored here.
    // The window side installs the dialog (OptionsDialogShower.h); without it, FALSE.
    BOOL ShowDialog();
    // "orva.chm" in the program's folder.
    CFilename GetHelpFilePath() const;

private:
    OptionsValues m_values;
};

extern COptions g_Options;
