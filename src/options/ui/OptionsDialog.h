#pragma once
// The options dialog "Einstellungen": eight pages of settings chosen on a vertical tab
// strip. It works on copies of the settings and writes them back only after OK, but for
// the decimal separator and the two conversion switches, which take effect at once.

#include "platform/CString.h"
#include "ui/dialogs/KDialogEx.h"
#include "ui/layout/VerticalLayout.h"

#include <wx/event.h>

#include <initializer_list>

class COptions;
class CVerticalIconTabCtrl;
class CMFCButton;
class wxChoice;
class wxComboBox;
class wxStaticText;

class COptions_Dialog : public CKDialogEx
{
public:
    static constexpr UINT TemplateId = 11109;

    COptions_Dialog();

    COptions* GetOptions() const { return m_pOptions; }
    void SetOptions(COptions* pOptions) { m_pOptions = pOptions; }

    void LoadParameters() override;
    // Writes every value into the settings object, then sets the contiguous-scanning
    // switch when no scan group is open.
    void StoreToOptions();

    void OnMicrosoftOfficeChanged();
    void OnLibreOfficeChanged();
    void SelectFirstPage();
    void OnSelChangePages();

    // Read the page's controls, run the check, show its text and colour.
    void CheckTesseractSettings(bool full);
    // The program the recognition finds itself, greyed in the empty path field.
    void ShowInstalledTesseractAsHint();
    void CheckConversionSettings(bool full);
    void CheckOllamaServer();

    CVerticalIconTabCtrl* GetTabCtrl() const { return m_pTabs; }
    // -1 failed, 0 note, 1 passed.
    int GetConversionCheckState() const { return m_nConversionCheckState; }
    int GetOcrCheckState() const { return m_nOcrCheckState; }
    int GetAiCheckState() const { return m_nAiCheckState; }

    bool Show(bool show = true) override;

protected:
    BOOL CreateTemplateControls() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(int nId) override;

private:
    void BuildPages();
    void BuildButtonRow();
    void ApplyControlLooks();
    void CheckDecimalSeparatorPick();
    void ApplyConversionSwitch(int nBox, int (COptions::*get)() const, void (COptions::*set)(int),
                               std::initializer_list<int> dependents);
    void FirstPositioning();
    void LayOut(int cx, int cy);
    void UpdateMinimumSize();
    void OnConversionSwitchClicked(int nId);
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnControlEvent(wxCommandEvent& event);
    void OnTabSelChange(wxCommandEvent& event);
    void SetCheckState(int& state, wxStaticText* pStatus, int newState, const CString& text);

    // The values, each a copy of one setting.
    int m_Sprache = 0;
    CString m_Dezimaltrennzeichen;
    int m_EMailSendMethode = 0;
    CString m_E_Mail_Adresse__zum_Senden_;
    int m_Leertaste_im_Projektbaum_markiert_Dokument_Ordner = 0;
    int m_Format_text_in_clipboard = 0;
    int m_Microsoft_Webviewer_verwenden = 0;
    int m_nur_aktuelle_Ordner_anzeigen = 0;
    int m_Scandatum_im_Kalender_anzeigen = 0;
    int m_Eingangsdatum_im_Kalender_anzeigen = 0;
    int m_Mit__Zoom_auf_Seitenbreite__starten = 0;
    int m_Bei_Springen_zum_Suchergebnis_den_Projektbaum__einklappen_ = 0;
    int m_Schriftgrose_Berichtvorschau = 0;
    CString m_Verzeichnis_Projekte;
    CString m_Vorlagen_Verzeichnis;
    CString m_Eingangsverzeichnis;
    CString m_Dokumentenverzeichnis;
    CString m_alternatives_Dokumentenverzeichnis;
    CString m_Bearbeiter;
    CString m_Texterkennungs_Verzeichnis;
    int m_Beim_Erfassen_Datum_setzen = 0;
    int m_Neue_Dokumente_vorne_einfugen = 0;
    int m_Beim_Offnen_neue_Dokumente_suchen = 0;
    int m_Keine_Ruckfrage_beim__Loschen_mit_Bilddatei = 0;
    int m_Enter_im_Verzeichnisbaum_ersetzt_Bilddatei = 0;
    int m_Bei_parallelen_Ordner_Name_per_Dialog_erfassen = 0;
    int m_Drag___Drop_erlauben = 0;
    int m_Nicht_vorhandene_Dokumente_aus_Projektbaum_entfernen = 0;
    int m_Speichern_als = 0;
    int m_Graustufen_Speichern_als = 0;
    int m_Farbe_Speichern_als = 0;
    CString m_Erweiterungen_Schnellansicht;
    CString m_Erweiterungen;
    int m_Word_Dokumente_fur_Preview_konvertieren = 0;
    int m_Excel_Dokumente_fur_Preview_konvertieren = 0;
    int m_Outlook_Msg_Dateien_fur_Preview_konvertieren = 0;
    int m_Microsoft_Office_fur_Preview_konvertieren = 0;
    CString m_LibreOffice;
    int m_LibreOffice_Dokumente_konvertieren = 0;
    int m_Konvertieren_mit_Convert_Bat_Datei = 0;
    CString m_tesseract;
    CString m_Parameter_tesseract;
    CString m_PythonScriptVerzeichnis;
    CString m_KiOllamaModel = L"qwen3:8b";
    int m_OcrAutoNachScan = 1;
    int m_KiAutoNachScan = 0;
    int m_ZusammenhaengendScannenDefault = 1;
    int m_ScanStatusDialogAnzeigen = 1;
    double m_DialogFontSizePercent = 0.0;

    COptions* m_pOptions = nullptr; // not owned

    int m_nLastSeparatorIndex = 0;
    int m_nOcrCheckState = 0;
    int m_nConversionCheckState = 0;
    int m_nAiCheckState = 0;

    CVerticalIconTabCtrl* m_pTabs = nullptr; // children of the dialog
    CMFCButton* m_pCancel = nullptr;
    CMFCButton* m_pOk = nullptr;
    wxComboBox* m_pSeparator = nullptr;
    wxComboBox* m_pModel = nullptr;
    wxStaticText* m_pConversionStatus = nullptr;
    wxStaticText* m_pOcrStatus = nullptr;
    wxStaticText* m_pAiStatus = nullptr;

    CVerticalLayout m_Layout;
    bool m_bPositioned = false;
    int m_bInitialised = 0;
};
