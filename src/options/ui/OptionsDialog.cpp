/*
 * Runs the options dialog: settings are copied into members, exchanged with the controls by
 * number, and written back by StoreToOptions once the dialog has ended with OK. The decimal
 * separator and the two conversion switches can reach the settings earlier, while the dialog is
 * still open. Buttons arrive in OnCommand, edits and ticks in OnControlEvent, and both lead to
 * checks of the external tools, whose state and text end up in a status label through
 * SetCheckState. Checks read the controls directly, because the members may lag behind what the
 * user sees. SetOptions has to come first, as the copying does nothing without a settings object.
 */
#include "options/ui/OptionsDialog.h"

#include "options/ContiguousScanSwitch.h"
#include "options/ConversionCheck.h"
#include "options/OllamaCheck.h"
#include "options/Options.h"
#include "options/TesseractCheck.h"
#include "options/ui/OptionsDialogColours.h"
#include "options/ui/OptionsDialogPages.h"
#include "options/ui/VerticalIconTabCtrl.h"
#include "platform/RegisteredNames.h"
#include "platform/wx/CheckStateControl.h"
#include "platform/wx/FrameworkExchanges.h"
#include "ui/dialogs/DataExchangeHelpers.h"
#include "ui/dialogs/DirectorySelection.h"
#include "ui/dialogs/FilePicker.h"
#include "ui/dialogs/WindowCommands.h"

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
// The programs are named as they are here; the patterns still take a Windows copy's name.
const wchar_t* const OfficeConverterFilter =
    L"Libre-Office (soffice)|soffice.exe;soffice|SOffice (soffice)|*.soffice.exe;*soffice||";
// Same layout as the filter above: label and patterns alternate between bars, a semicolon
// separates patterns, and the double bar ends the list.
const wchar_t* const OcrProgramFilter =
    L"Texterkennung 'tesseract' (tesseract)|tesseract.exe;tesseract|Tesseract (tesseract)|"
    L"*.tesseract.exe;*tesseract||";

// The cast to wxTextEntry covers edits and editable combo boxes alike. A number that is missing or
// belongs to another kind of control reads as empty text.
CString ControlText(wxWindow* pDialog, int nId)
{
    if (auto* pEntry = dynamic_cast<wxTextEntry*>(pDialog->FindWindow(nId)))
        return CString(pEntry->GetValue().wc_str());
    return CString();
}

// Two kinds of box are in use. For the first only state 1 counts, so a third, undecided state
// reads as not ticked; a missing control reads the same way.
bool IsChecked(wxWindow* pDialog, int nId)
{
    wxWindow* pControl = pDialog->FindWindow(nId);
    if (auto* pBox = dynamic_cast<ICheckStateControl*>(pControl))
        return pBox->GetCheck() == 1;
    auto* pPlainBox = dynamic_cast<wxCheckBox*>(pControl);
    return pPlainBox != nullptr && pPlainBox->GetValue();
}

void EnableControl(wxWindow* pDialog, int nId, bool enable)
{
    if (wxWindow* pControl = pDialog->FindWindow(nId))
        pControl->Enable(enable);
}

// The edit left of each folder button.
int FolderEditOf(int nButtonId)
{
    // In each pair the edit's number is one below the button's, as in 1026 and 1025. The 0 for
    // other numbers is what OnCommand tests to tell a folder button from the rest.
    switch (nButtonId)
    {
    case 1026: return 1025;
    case 1029: return 1028;
    case 1032: return 1031;
    case 1035: return 1034;
    case 1038: return 1037;
    case 1046: return 1045;
    case 1094: return 1093;
    default: return 0;
    }
}
} // namespace

COptions_Dialog::COptions_Dialog() : CKDialogEx(TemplateId, nullptr)
{
    // 404 x 425 dialog units of 9 pt "Segoe UI"; the first positioning sets the real size.
    SetTemplateFrame(CString(L"Einstellungen"), wxSize(606, 690), true);
    Bind(wxEVT_SIZE, &COptions_Dialog::OnSize, this);
    Bind(wxEVT_PAINT, &COptions_Dialog::OnPaint, this);
    // Handled without Skip, so no background is erased before OnPaint draws; erasing first would
    // make the dialog flicker.
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    // Command events travel from a control up to its parent, so one handler on the dialog serves
    // the controls of all pages and tells them apart by number.
    Bind(wxEVT_CHECKBOX, &COptions_Dialog::OnControlEvent, this);
    Bind(wxEVT_TEXT, &COptions_Dialog::OnControlEvent, this);
    Bind(wxEVT_COMBOBOX, &COptions_Dialog::OnControlEvent, this);
    Bind(EVT_VERTICAL_TAB_SELCHANGE, &COptions_Dialog::OnTabSelChange, this);
}

// Has to run before the members are exchanged with the controls, otherwise the dialog shows the
// members' initial values. The list mirrors StoreToOptions: a setting added in just one of them is
// either not shown or not saved.
void COptions_Dialog::LoadParameters()
{
    COptions* o = m_pOptions;
    if (o == nullptr)
        return;
    m_Sprache = o->GetSprache();
    m_Dezimaltrennzeichen = o->GetDezimaltrennzeichen();
    m_EMailSendMethode = o->GetEMailSendMethode();
    m_E_Mail_Adresse__zum_Senden_ = o->GetE_Mail_Adresse__zum_Senden_();
    m_Leertaste_im_Projektbaum_markiert_Dokument_Ordner = o->GetLeertaste_im_Projektbaum_markiert_Dokument_Ordner();
    m_Format_text_in_clipboard = o->GetFormat_text_in_clipboard();
    m_Microsoft_Webviewer_verwenden = o->GetMicrosoft_Webviewer_verwenden();
    m_nur_aktuelle_Ordner_anzeigen = o->Getnur_aktuelle_Ordner_anzeigen();
    m_Scandatum_im_Kalender_anzeigen = o->GetScandatum_im_Kalender_anzeigen();
    m_Eingangsdatum_im_Kalender_anzeigen = o->GetEingangsdatum_im_Kalender_anzeigen();
    m_Mit__Zoom_auf_Seitenbreite__starten = o->GetMit__Zoom_auf_Seitenbreite__starten();
    m_Bei_Springen_zum_Suchergebnis_den_Projektbaum__einklappen_ =
        o->GetBei_Springen_zum_Suchergebnis_den_Projektbaum__einklappen_();
    m_Schriftgrose_Berichtvorschau = o->GetSchriftgrose_Berichtvorschau();
    // Folder and file settings become plain text here, so the edits can hold whatever is typed,
    // half-finished paths included.
    m_Verzeichnis_Projekte = o->GetVerzeichnis_Projekte();
    m_Vorlagen_Verzeichnis = o->GetVorlagen_Verzeichnis();
    m_Eingangsverzeichnis = o->GetEingangsverzeichnis();
    m_Dokumentenverzeichnis = o->GetDokumentenverzeichnis();
    m_alternatives_Dokumentenverzeichnis = o->Getalternatives_Dokumentenverzeichnis();
    m_Bearbeiter = o->GetBearbeiter();
    m_Texterkennungs_Verzeichnis = o->GetTexterkennungs_Verzeichnis();
    m_Beim_Erfassen_Datum_setzen = o->GetBeim_Erfassen_Datum_setzen();
    m_Neue_Dokumente_vorne_einfugen = o->GetNeue_Dokumente_vorne_einfugen();
    m_Beim_Offnen_neue_Dokumente_suchen = o->GetBeim_Offnen_neue_Dokumente_suchen();
    m_Keine_Ruckfrage_beim__Loschen_mit_Bilddatei = o->GetKeine_Ruckfrage_beim__Loschen_mit_Bilddatei();
    m_Enter_im_Verzeichnisbaum_ersetzt_Bilddatei = o->GetEnter_im_Verzeichnisbaum_ersetzt_Bilddatei();
    m_Bei_parallelen_Ordner_Name_per_Dialog_erfassen = o->GetBei_parallelen_Ordner_Name_per_Dialog_erfassen();
    m_Drag___Drop_erlauben = o->GetDrag___Drop_erlauben();
    m_Nicht_vorhandene_Dokumente_aus_Projektbaum_entfernen =
        o->GetNicht_vorhandene_Dokumente_aus_Projektbaum_entfernen();
    m_Speichern_als = o->GetSpeichern_als();
    m_Graustufen_Speichern_als = o->GetGraustufen_Speichern_als();
    m_Farbe_Speichern_als = o->GetFarbe_Speichern_als();
    m_Erweiterungen_Schnellansicht = o->GetErweiterungen_Schnellansicht();
    m_Erweiterungen = o->GetErweiterungen();
    m_Word_Dokumente_fur_Preview_konvertieren = o->GetWord_Dokumente_fur_Preview_konvertieren();
    m_Excel_Dokumente_fur_Preview_konvertieren = o->GetExcel_Dokumente_fur_Preview_konvertieren();
    m_Outlook_Msg_Dateien_fur_Preview_konvertieren = o->GetOutlook_Msg_Dateien_fur_Preview_konvertieren();
    m_Microsoft_Office_fur_Preview_konvertieren = o->GetMicrosoft_Office_fur_Preview_konvertieren();
    m_LibreOffice = o->GetLibreOffice();
    m_LibreOffice_Dokumente_konvertieren = o->GetLibreOffice_Dokumente_konvertieren();
    m_Konvertieren_mit_Convert_Bat_Datei = o->GetKonvertieren_mit_Convert_Bat_Datei();
    m_tesseract = o->Gettesseract();
    m_Parameter_tesseract = o->GetParameter_tesseract();
    m_PythonScriptVerzeichnis = o->GetPythonScriptVerzeichnis();
    m_KiOllamaModel = o->GetKiOllamaModel();
    m_OcrAutoNachScan = o->GetOcrAutoNachScan();
    m_KiAutoNachScan = o->GetKiAutoNachScan();
    m_ZusammenhaengendScannenDefault = o->GetZusammenhaengendScannenDefault();
    m_ScanStatusDialogAnzeigen = o->GetScanStatusDialogAnzeigen();
    m_DialogFontSizePercent = o->GetDialogFontSizePercent();
}

// Works on the members alone and reads no control, so it can be called after DoModal has returned.
// The members must by then hold the result of the last exchange.
void COptions_Dialog::StoreToOptions()
{
    COptions* o = m_pOptions;
    if (o == nullptr)
        return;
    o->SetSprache(m_Sprache);
    o->SetDezimaltrennzeichen(m_Dezimaltrennzeichen);
    o->SetEMailSendMethode(m_EMailSendMethode);
    o->SetE_Mail_Adresse__zum_Senden_(m_E_Mail_Adresse__zum_Senden_);
    o->SetLeertaste_im_Projektbaum_markiert_Dokument_Ordner(m_Leertaste_im_Projektbaum_markiert_Dokument_Ordner);
    o->SetFormat_text_in_clipboard(m_Format_text_in_clipboard);
    o->SetMicrosoft_Webviewer_verwenden(m_Microsoft_Webviewer_verwenden);
    o->Setnur_aktuelle_Ordner_anzeigen(m_nur_aktuelle_Ordner_anzeigen);
    o->SetScandatum_im_Kalender_anzeigen(m_Scandatum_im_Kalender_anzeigen);
    o->SetEingangsdatum_im_Kalender_anzeigen(m_Eingangsdatum_im_Kalender_anzeigen);
    o->SetMit__Zoom_auf_Seitenbreite__starten(m_Mit__Zoom_auf_Seitenbreite__starten);
    o->SetBei_Springen_zum_Suchergebnis_den_Projektbaum__einklappen_(
        m_Bei_Springen_zum_Suchergebnis_den_Projektbaum__einklappen_);
    o->SetSchriftgrose_Berichtvorschau(m_Schriftgrose_Berichtvorschau);
    // The way back from text to CDirectory; the program paths further down are wrapped in
    // CFilename likewise.
    o->SetVerzeichnis_Projekte(CDirectory(m_Verzeichnis_Projekte));
    o->SetVorlagen_Verzeichnis(CDirectory(m_Vorlagen_Verzeichnis));
    o->SetEingangsverzeichnis(CDirectory(m_Eingangsverzeichnis));
    o->SetDokumentenverzeichnis(CDirectory(m_Dokumentenverzeichnis));
    o->Setalternatives_Dokumentenverzeichnis(CDirectory(m_alternatives_Dokumentenverzeichnis));
    o->SetBearbeiter(m_Bearbeiter);
    o->SetTexterkennungs_Verzeichnis(CDirectory(m_Texterkennungs_Verzeichnis));
    o->SetBeim_Erfassen_Datum_setzen(m_Beim_Erfassen_Datum_setzen);
    o->SetNeue_Dokumente_vorne_einfugen(m_Neue_Dokumente_vorne_einfugen);
    o->SetBeim_Offnen_neue_Dokumente_suchen(m_Beim_Offnen_neue_Dokumente_suchen);
    o->SetKeine_Ruckfrage_beim__Loschen_mit_Bilddatei(m_Keine_Ruckfrage_beim__Loschen_mit_Bilddatei);
    o->SetEnter_im_Verzeichnisbaum_ersetzt_Bilddatei(m_Enter_im_Verzeichnisbaum_ersetzt_Bilddatei);
    o->SetBei_parallelen_Ordner_Name_per_Dialog_erfassen(m_Bei_parallelen_Ordner_Name_per_Dialog_erfassen);
    o->SetDrag___Drop_erlauben(m_Drag___Drop_erlauben);
    o->SetNicht_vorhandene_Dokumente_aus_Projektbaum_entfernen(
        m_Nicht_vorhandene_Dokumente_aus_Projektbaum_entfernen);
    o->SetSpeichern_als(m_Speichern_als);
    o->SetGraustufen_Speichern_als(m_Graustufen_Speichern_als);
    o->SetFarbe_Speichern_als(m_Farbe_Speichern_als);
    o->SetErweiterungen_Schnellansicht(m_Erweiterungen_Schnellansicht);
    o->SetErweiterungen(m_Erweiterungen);
    o->SetWord_Dokumente_fur_Preview_konvertieren(m_Word_Dokumente_fur_Preview_konvertieren);
    o->SetExcel_Dokumente_fur_Preview_konvertieren(m_Excel_Dokumente_fur_Preview_konvertieren);
    o->SetOutlook_Msg_Dateien_fur_Preview_konvertieren(m_Outlook_Msg_Dateien_fur_Preview_konvertieren);
    o->SetMicrosoft_Office_fur_Preview_konvertieren(m_Microsoft_Office_fur_Preview_konvertieren);
    o->SetLibreOffice(CFilename(m_LibreOffice));
    o->SetLibreOffice_Dokumente_konvertieren(m_LibreOffice_Dokumente_konvertieren);
    o->SetKonvertieren_mit_Convert_Bat_Datei(m_Konvertieren_mit_Convert_Bat_Datei);
    o->Settesseract(CFilename(m_tesseract));
    o->SetParameter_tesseract(m_Parameter_tesseract);
    o->SetPythonScriptVerzeichnis(CDirectory(m_PythonScriptVerzeichnis));
    o->SetKiOllamaModel(m_KiOllamaModel);
    o->SetOcrAutoNachScan(m_OcrAutoNachScan);
    o->SetKiAutoNachScan(m_KiAutoNachScan);
    o->SetZusammenhaengendScannenDefault(m_ZusammenhaengendScannenDefault);
    o->SetScanStatusDialogAnzeigen(m_ScanStatusDialogAnzeigen);
    o->SetDialogFontSizePercent(m_DialogFontSizePercent);
    // Besides the stored default there is a running switch, which follows the new value at once.
    // While a scan group is open it keeps its state, so the mode does not change in the middle of
    // a group. A null switch is allowed and skips the step.
    IContiguousScanSwitch* pSwitch = GetContiguousScanSwitch();
    if (pSwitch != nullptr && !pSwitch->IsScanGroupOpen())
        pSwitch->SetContiguousScan(m_ZusammenhaengendScannenDefault != 0);
}

// Serves both directions; pDX decides whether members go to the controls or controls to the
// members. The numbers must match those of the page lists and handlers, since nothing else links a
// control to its member.
void COptions_Dialog::DoDataExchange(CDataExchange* pDX)
{
    SendCommand(this, LayoutRequestCommand);
    // Exchanged by list position, so the order of the entries in these five boxes is part of the
    // stored format.
    DDX_CBIndex(pDX, 1001, m_Sprache);
    DDX_CBIndex(pDX, 1005, m_EMailSendMethode);
    DDX_CBIndex(pDX, 1056, m_Speichern_als);
    DDX_CBIndex(pDX, 1058, m_Graustufen_Speichern_als);
    DDX_CBIndex(pDX, 1060, m_Farbe_Speichern_als);
    DDX_Text(pDX, 1003, m_Dezimaltrennzeichen);
    DDX_Text(pDX, 1111, m_KiOllamaModel);
    // The rows hold pointers, not values, so the same table can fill the boxes and read them back.
    // A new check box needs a row here; without one its member never changes with the box.
    const std::pair<int, int*> checks[] = {
        {1011, &m_Leertaste_im_Projektbaum_markiert_Dokument_Ordner},
        {1012, &m_Format_text_in_clipboard},
        {1013, &m_Microsoft_Webviewer_verwenden},
        {1014, &m_nur_aktuelle_Ordner_anzeigen},
        {1015, &m_Scandatum_im_Kalender_anzeigen},
        {1016, &m_Eingangsdatum_im_Kalender_anzeigen},
        {1017, &m_Mit__Zoom_auf_Seitenbreite__starten},
        {1018, &m_Bei_Springen_zum_Suchergebnis_den_Projektbaum__einklappen_},
        {1047, &m_Beim_Erfassen_Datum_setzen},
        {1048, &m_Neue_Dokumente_vorne_einfugen},
        {1049, &m_Beim_Offnen_neue_Dokumente_suchen},
        {1050, &m_Keine_Ruckfrage_beim__Loschen_mit_Bilddatei},
        {1051, &m_Enter_im_Verzeichnisbaum_ersetzt_Bilddatei},
        {1052, &m_Bei_parallelen_Ordner_Name_per_Dialog_erfassen},
        {1053, &m_Drag___Drop_erlauben},
        {1054, &m_Nicht_vorhandene_Dokumente_aus_Projektbaum_entfernen},
        {1067, &m_Microsoft_Office_fur_Preview_konvertieren},
        {1068, &m_Word_Dokumente_fur_Preview_konvertieren},
        {1069, &m_Excel_Dokumente_fur_Preview_konvertieren},
        {1070, &m_Outlook_Msg_Dateien_fur_Preview_konvertieren},
        {1071, &m_LibreOffice_Dokumente_konvertieren},
        {1075, &m_Konvertieren_mit_Convert_Bat_Datei},
        {1114, &m_KiAutoNachScan},
        {1115, &m_OcrAutoNachScan},
        {1122, &m_ZusammenhaengendScannenDefault},
        {1123, &m_ScanStatusDialogAnzeigen},
    };
    for (const auto& [nId, pValue] : checks)
        DDX_Check(pDX, nId, *pValue);
    DDX_Text(pDX, 1019, m_Schriftgrose_Berichtvorschau);
    DDX_Decimal(pDX, 1022, m_DialogFontSizePercent);
    const std::pair<int, CString*> texts[] = {
        {1007, &m_E_Mail_Adresse__zum_Senden_},
        {1025, &m_Verzeichnis_Projekte},
        {1028, &m_Vorlagen_Verzeichnis},
        {1031, &m_Eingangsverzeichnis},
        {1034, &m_Dokumentenverzeichnis},
        {1037, &m_alternatives_Dokumentenverzeichnis},
        {1042, &m_Bearbeiter},
        {1045, &m_Texterkennungs_Verzeichnis},
        {1062, &m_Erweiterungen},
        {1064, &m_Erweiterungen_Schnellansicht},
        {1073, &m_LibreOffice},
        {1085, &m_tesseract},
        {1087, &m_Parameter_tesseract},
        {1093, &m_PythonScriptVerzeichnis},
    };
    for (const auto& [nId, pValue] : texts)
        DDX_TextIfEmpty(pDX, nId, *pValue);
}

// Called from OnCommand and from the combo box event, so one pick may pass through here more than
// once. The remembered index lets the first call act and makes later ones return.
void COptions_Dialog::CheckDecimalSeparatorPick()
{
    if (m_pSeparator == nullptr)
        return;
    const int index = m_pSeparator->GetSelection();
    if (index == m_nLastSeparatorIndex)
        return;
    // Remembered before the test for no selection. After going from entry 1 to -1, picking entry 1
    // again therefore counts as new; with the lines swapped it would be missed.
    m_nLastSeparatorIndex = index;
    if (index < 0)
        return;
    const CString entry(m_pSeparator->GetString(static_cast<unsigned>(index)).wc_str());
    // ChangeValue sends no text event, whereas SetValue would bring OnControlEvent in again.
    if (CString(m_pSeparator->GetValue().wc_str()) != entry)
        m_pSeparator->ChangeValue(wxString(entry.GetString()));
    m_Dezimaltrennzeichen = entry;
    // Written straight to the settings because the window told below may read the separator before
    // the dialog is closed.
    if (m_pOptions != nullptr)
        m_pOptions->SetDezimaltrennzeichen(entry);
    // Without a parent the application's top window is told, unless that is this dialog itself.
    wxWindow* pTarget = GetParentWnd();
    if (pTarget == nullptr && wxTheApp != nullptr && wxTheApp->GetTopWindow() != this)
        pTarget = wxTheApp->GetTopWindow();
    if (pTarget != nullptr)
    {
        // The number belongs to the registered name, not to a constant: a receiver has to register
        // the very same text to recognise the command.
        const int nCommand = static_cast<int>(RegisterWindowMessageW(L"KELMOUPDATEDOCUMENT"));
        auto* pEvent = new wxCommandEvent(wxEVT_MENU, nCommand); // owned by the queue
        // Queued rather than processed in place, so the receiver updates after the current event
        // is done.
        wxQueueEvent(pTarget->GetEventHandler(), pEvent);
    }
}

// The separator is looked at before anything else, so a pick not yet noticed is applied before a
// button, including OK or Cancel, takes effect. TRUE means handled; numbers unknown here go on to
// the base class.
BOOL COptions_Dialog::OnCommand(int nId)
{
    CheckDecimalSeparatorPick();
    switch (nId)
    {
    case 1098:
        OnCancel();
        return TRUE;
    case 1099:
        OnOK();
        return TRUE;
    // The three check buttons ask for the thorough variant, unlike the checks made while typing or
    // ticking.
    case 1100:
        CheckConversionSettings(true);
        return TRUE;
    case 1102:
        CheckTesseractSettings(true);
        return TRUE;
    case 1112:
        CheckOllamaServer();
        return TRUE;
    case 1074:
        // The chosen file goes into the edit, not into the member; the member follows with the
        // next exchange.
        BrowseFileIntoEdit(FindWindow(1073), CString(OfficeConverterFilter));
        return TRUE;
    case 1086:
        BrowseFileIntoEdit(FindWindow(1085), CString(OcrProgramFilter));
        return TRUE;
    default:
        break;
    }
    // Reached for numbers the switch leaves over. The edit found for the button is handed to the
    // folder selection, so the seven folder buttons share this one path.
    if (const int nEdit = FolderEditOf(nId))
    {
        CDirectorySelection selection(FindWindow(nEdit), CString());
        selection.Browse();
        return TRUE;
    }
    return CKDialogEx::OnCommand(nId);
}

// No branch calls Skip, so these events end here and do not reach the parent of the dialog.
void COptions_Dialog::OnControlEvent(wxCommandEvent& event)
{
    const int nId = event.GetId();
    if (event.GetEventType() == wxEVT_COMBOBOX)
    {
        // Done for any combo box, whatever its number; if the separator's index is unchanged the
        // call returns at once.
        CheckDecimalSeparatorPick();
        return;
    }
    if (event.GetEventType() == wxEVT_CHECKBOX)
    {
        // The two conversion switches also change the layout and take the longer way. The other
        // boxes just repeat the quick check, and boxes not listed need no reaction until OK.
        if (nId == 1067 || nId == 1071)
            OnConversionSwitchClicked(nId);
        else if (nId == 1068 || nId == 1069 || nId == 1070 || nId == 1075)
            CheckConversionSettings(false);
        else if (nId == 1115)
            CheckTesseractSettings(false);
        return;
    }
    // Text changes made while the values are put into the controls are no user's.
    if (!m_bInitialised)
        return;
    // Runs on each change of the text, so the quick check is used; the full one would start a
    // program for every typed letter.
    if (nId == 1073)
        CheckConversionSettings(false);
    else if (nId == 1085 || nId == 1087)
        CheckTesseractSettings(false);
}

// Renews the status first, then brings the member up to date ahead of the regular exchange, so the
// layout can go by the new state.
void COptions_Dialog::OnConversionSwitchClicked(int nId)
{
    CheckConversionSettings(false);
    // A reference, so the assignment below writes to the member itself. Any number other than 1067
    // is taken as the LibreOffice switch; the caller passes just 1067 and 1071.
    int& value = nId == 1067 ? m_Microsoft_Office_fur_Preview_konvertieren : m_LibreOffice_Dokumente_konvertieren;
    const int state = IsChecked(this, nId) ? 1 : 0;
    // If the member already agrees, the layout is current and the redraw is spared.
    if (state == value)
        return;
    value = state;
    RecalcLayout();
    Refresh(true);
    Update();
}

// The dependents are the Word, Excel and Outlook boxes, which have an effect only with this switch
// on.
void COptions_Dialog::OnMicrosoftOfficeChanged()
{
    ApplyConversionSwitch(1067, &COptions::GetMicrosoft_Office_fur_Preview_konvertieren,
                          &COptions::SetMicrosoft_Office_fur_Preview_konvertieren, {1068, 1069, 1070});
}

void COptions_Dialog::OnLibreOfficeChanged()
{
    ApplyConversionSwitch(1071, &COptions::GetLibreOffice_Dokumente_konvertieren,
                          &COptions::SetLibreOffice_Dokumente_konvertieren, {1072, 1073, 1074});
}

// Shared by both switches; the member pointers say which setting is meant. With box 1067 ticked
// after start-up, 1 is stored, read back, and 1068 to 1070 become usable; unticked, 0 is stored
// and they are greyed.
void COptions_Dialog::ApplyConversionSwitch(int nBox, int (COptions::*get)() const, void (COptions::*set)(int),
                                            std::initializer_list<int> dependents)
{
    if (FindWindow(nBox) == nullptr || m_pOptions == nullptr)
        return;
    // Before initialisation is complete the box may not show the setting yet, and storing its
    // state would overwrite the saved value. Until then the setting alone decides.
    if (m_bInitialised)
        (m_pOptions->*set)(IsChecked(this, nBox) ? 1 : 0);
    // Read back from the settings, so the same line serves before and after initialisation.
    const bool on = (m_pOptions->*get)() != 0;
    for (int nControl : dependents)
        EnableControl(this, nControl, on);
}

// The direct call shows the page whatever SetCurSel reports, and also works without a tab control,
// since the page then counts as 0.
void COptions_Dialog::SelectFirstPage()
{
    if (m_pTabs != nullptr)
        m_pTabs->SetCurSel(0);
    OnSelChangePages();
}

void COptions_Dialog::OnTabSelChange(wxCommandEvent&)
{
    OnSelChangePages();
}

// Pages are not separate windows: their controls all sit on the dialog and are hidden or shown by
// number. Numbers without a control are skipped.
void COptions_Dialog::OnSelChangePages()
{
    const int nPage = m_pTabs != nullptr ? m_pTabs->GetCurSel() : 0;
    // Hiding covers all pages before anything is shown; done the other way round, a control listed
    // on two pages could vanish from the current one.
    for (int i = 0; i < OptionsPageCount; ++i)
        for (int nId : OptionsPageControlIds(i))
            if (wxWindow* pControl = FindWindow(nId))
                pControl->Hide();
    for (int nId : OptionsPageControlIds(nPage))
        if (wxWindow* pControl = FindWindow(nId))
            pControl->Show();
    if (nPage == OptionsPageKonvertierung)
        CheckConversionSettings(false);
    else if (nPage == OptionsPageTexterkennung)
    {
        // The page names the program the recognition uses and its version at once.
        ShowInstalledTesseractAsHint();
        // Starts tesseract and waits for it up to the 3000 ms of ToolCheckTimeoutMs, so opening
        // this page can take that long.
        CheckTesseractSettings(true);
    }
    // Comes last, after visibility and status text have changed, so the layout sees the final
    // state.
    RecalcLayout();
}

// The state is kept even when there is no label to show it. Each check passes its own state member
// and label, so a result on one page does not touch the others.
void COptions_Dialog::SetCheckState(int& state, wxStaticText* pStatus, int newState, const CString& text)
{
    state = newState;
    if (pStatus == nullptr)
        return;
    pStatus->SetLabel(wxString(text.GetString()));
    pStatus->SetForegroundColour(StatusTextColour(state));
    pStatus->Refresh();
}

void COptions_Dialog::ShowInstalledTesseractAsHint()
{
    // Only a hint: the option stays empty, so the recognition keeps looking for itself.
    if (auto* pEdit = dynamic_cast<wxTextCtrl*>(FindWindow(1085)))
        pEdit->SetHint(wxString(FindInstalledTesseract().GetString()));
}

// Takes the text from the controls, not from m_tesseract and m_Parameter_tesseract, which still
// hold the values of the last exchange while the user types.
void COptions_Dialog::CheckTesseractSettings(bool full)
{
    const ToolCheckResult result = CheckTesseractTool(ControlText(this, 1085), ControlText(this, 1087), full);
    SetCheckState(m_nOcrCheckState, m_pOcrStatus, result.state, result.text);
}

// Gathers the boxes and the path as they stand on the screen. The LibreOffice path is passed even
// when its switch is off; judging the combination is left to CheckConversionTools.
void COptions_Dialog::CheckConversionSettings(bool full)
{
    ConversionSettings settings;
    settings.msOffice = IsChecked(this, 1067);
    settings.word = IsChecked(this, 1068);
    settings.excel = IsChecked(this, 1069);
    settings.outlook = IsChecked(this, 1070);
    settings.libreOffice = IsChecked(this, 1071);
    settings.convertBat = IsChecked(this, 1075);
    settings.libreOfficePath = ControlText(this, 1073);
    const ToolCheckResult result = CheckConversionTools(settings, full);
    SetCheckState(m_nConversionCheckState, m_pConversionStatus, result.state, result.text);
}

// The model text in the field goes in, and the answer brings back the server's list along with
// what the field should show.
void COptions_Dialog::CheckOllamaServer()
{
    const OllamaCheckResult result = CheckOllamaModels(ControlText(this, 1111));
    // The list is replaced only when models arrived; after a failed request the former entries
    // stay available, and just the status changes.
    if (m_pModel != nullptr && result.modelsReceived)
    {
        m_pModel->Clear();
        for (const CString& model : result.models)
            m_pModel->Append(wxString(model.GetString()));
        // A negative index means that no list entry is to be selected. The text is then set by
        // hand, so a model name of the user's own stays in the field after the list was rebuilt.
        if (result.selectedModel >= 0)
            m_pModel->SetSelection(result.selectedModel);
        else
            m_pModel->ChangeValue(wxString(result.modelText.GetString()));
    }
    SetCheckState(m_nAiCheckState, m_pAiStatus, result.state, result.text);
}
