/*
 * Checks that what the user enters in the options dialog reaches the settings after OK and stays
 * out of them after Cancel. One table drives both tests: each row names a control, the value to
 * give it and a predicate that recognises this value in a COptions. The settings first get other
 * values through SetOtherValues, then SetControl works through the rows inside the running dialog,
 * and a queued button press ends it. After OK each predicate must hold; after Cancel it must
 * answer as it does for a copy taken beforehand, apart from two switches that act when clicked.
 */
#include "OptionsDialogHarness.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// One control set by the test and the setting it must reach after OK.
struct StoredValueCase
{
    // The window id by which the control is found in the dialog.
    int nId;
    // Decides how SetControl works the control and which of the two values below it reads.
    enum Kind
    {
        CheckOn,
        CheckOff,
        Text,
        Index
    } kind;
    // Read for Text rows only; the other rows leave it empty.
    const wchar_t* text;
    // Zero-based list position, read for Index rows only; elsewhere it is 0 and without effect.
    int index;
    // True when the settings hold this row's value. It takes the settings as an argument so that
    // the Cancel test can put the same question to the copy.
    std::function<bool(const COptions&)> stored;
};

// Builds the rows in the order in which the controls are worked. A value must differ from the one
// the settings start with, or the OK test would pass for a control that is never stored. A new row
// also changes the count that OkStoresEveryValue asserts.
std::vector<StoredValueCase> StoredValueCases()
{
    using K = StoredValueCase;
    // The "125,5" typed into 1022 has to come back as 125.5, which a double holds exactly, so the
    // comparison with == is sound. The rows 1115, 1122 and 1123 clear their boxes because
    // SetOtherValues switches those settings on.
    return {
        {1001, K::Index, L"", 2, [](const COptions& o) { return o.GetSprache() == 2; }},
        {1003, K::Text, L";", 0, [](const COptions& o) { return o.GetDezimaltrennzeichen() == L";"; }},
        {1005, K::Index, L"", 1, [](const COptions& o) { return o.GetEMailSendMethode() == 1; }},
        {1007, K::Text, L"a@b.de", 0, [](const COptions& o) { return o.GetE_Mail_Adresse__zum_Senden_() == L"a@b.de"; }},
        {1011, K::CheckOn, L"", 0, [](const COptions& o) { return o.GetLeertaste_im_Projektbaum_markiert_Dokument_Ordner() == 1; }},
        {1012, K::CheckOn, L"", 0, [](const COptions& o) { return o.GetFormat_text_in_clipboard() == 1; }},
        {1013, K::CheckOn, L"", 0, [](const COptions& o) { return o.GetMicrosoft_Webviewer_verwenden() == 1; }},
        {1014, K::CheckOn, L"", 0, [](const COptions& o) { return o.Getnur_aktuelle_Ordner_anzeigen() == 1; }},
        {1015, K::CheckOn, L"", 0, [](const COptions& o) { return o.GetScandatum_im_Kalender_anzeigen() == 1; }},
        {1016, K::CheckOn, L"", 0, [](const COptions& o) { return o.GetEingangsdatum_im_Kalender_anzeigen() == 1; }},
        {1017, K::CheckOn, L"", 0, [](const COptions& o) { return o.GetMit__Zoom_auf_Seitenbreite__starten() == 1; }},
        {1018, K::CheckOn, L"", 0, [](const COptions& o) { return o.GetBei_Springen_zum_Suchergebnis_den_Projektbaum__einklappen_() == 1; }},
        {1019, K::Text, L"14", 0, [](const COptions& o) { return o.GetSchriftgrose_Berichtvorschau() == 14; }},
        {1022, K::Text, L"125,5", 0, [](const COptions& o) { return o.GetDialogFontSizePercent() == 125.5; }},
        {1025, K::Text, L"/p/projekte/", 0, [](const COptions& o) { return o.GetVerzeichnis_Projekte() == L"/p/projekte/"; }},
        {1028, K::Text, L"/p/vorlagen/", 0, [](const COptions& o) { return o.GetVorlagen_Verzeichnis() == L"/p/vorlagen/"; }},
        {1031, K::Text, L"/p/eingang/", 0, [](const COptions& o) { return o.GetEingangsverzeichnis() == L"/p/eingang/"; }},
        {1034, K::Text, L"/p/dokumente/", 0, [](const COptions& o) { return o.GetDokumentenverzeichnis() == L"/p/dokumente/"; }},
        {1037, K::Text, L"/p/alternativ/", 0, [](const COptions& o) { return o.Getalternatives_Dokumentenverzeichnis() == L"/p/alternativ/"; }},
        {1042, K::Text, L"Erika", 0, [](const COptions& o) { return o.GetBearbeiter() == L"Erika"; }},
        {1045, K::Text, L"/p/ocr/", 0, [](const COptions& o) { return o.GetTexterkennungs_Verzeichnis() == L"/p/ocr/"; }},
        {1047, K::CheckOn, L"", 0, [](const COptions& o) { return o.GetBeim_Erfassen_Datum_setzen() == 1; }},
        {1048, K::CheckOn, L"", 0, [](const COptions& o) { return o.GetNeue_Dokumente_vorne_einfugen() == 1; }},
        {1049, K::CheckOn, L"", 0, [](const COptions& o) { return o.GetBeim_Offnen_neue_Dokumente_suchen() == 1; }},
        {1050, K::CheckOn, L"", 0, [](const COptions& o) { return o.GetKeine_Ruckfrage_beim__Loschen_mit_Bilddatei() == 1; }},
        {1051, K::CheckOn, L"", 0, [](const COptions& o) { return o.GetEnter_im_Verzeichnisbaum_ersetzt_Bilddatei() == 1; }},
        {1052, K::CheckOn, L"", 0, [](const COptions& o) { return o.GetBei_parallelen_Ordner_Name_per_Dialog_erfassen() == 1; }},
        {1053, K::CheckOn, L"", 0, [](const COptions& o) { return o.GetDrag___Drop_erlauben() == 1; }},
        {1054, K::CheckOn, L"", 0, [](const COptions& o) { return o.GetNicht_vorhandene_Dokumente_aus_Projektbaum_entfernen() == 1; }},
        {1056, K::Index, L"", 1, [](const COptions& o) { return o.GetSpeichern_als() == 1; }},
        {1058, K::Index, L"", 2, [](const COptions& o) { return o.GetGraustufen_Speichern_als() == 2; }},
        {1060, K::Index, L"", 3, [](const COptions& o) { return o.GetFarbe_Speichern_als() == 3; }},
        {1064, K::Text, L"pdf;txt", 0, [](const COptions& o) { return o.GetErweiterungen_Schnellansicht() == L"pdf;txt"; }},
        {1062, K::Text, L"pdf;tif;doc", 0, [](const COptions& o) { return o.GetErweiterungen() == L"pdf;tif;doc"; }},
        {1068, K::CheckOn, L"", 0, [](const COptions& o) { return o.GetWord_Dokumente_fur_Preview_konvertieren() == 1; }},
        {1069, K::CheckOn, L"", 0, [](const COptions& o) { return o.GetExcel_Dokumente_fur_Preview_konvertieren() == 1; }},
        {1070, K::CheckOn, L"", 0, [](const COptions& o) { return o.GetOutlook_Msg_Dateien_fur_Preview_konvertieren() == 1; }},
        {1067, K::CheckOn, L"", 0, [](const COptions& o) { return o.GetMicrosoft_Office_fur_Preview_konvertieren() == 1; }},
        {1073, K::Text, L"/opt/office/soffice", 0, [](const COptions& o) { return o.GetLibreOffice() == L"/opt/office/soffice"; }},
        {1071, K::CheckOn, L"", 0, [](const COptions& o) { return o.GetLibreOffice_Dokumente_konvertieren() == 1; }},
        {1075, K::CheckOn, L"", 0, [](const COptions& o) { return o.GetKonvertieren_mit_Convert_Bat_Datei() == 1; }},
        {1085, K::Text, L"/opt/ocr/tesseract", 0, [](const COptions& o) { return o.Gettesseract() == L"/opt/ocr/tesseract"; }},
        {1087, K::Text, L"-l deu", 0, [](const COptions& o) { return o.GetParameter_tesseract() == L"-l deu"; }},
        {1093, K::Text, L"/p/prompts/", 0, [](const COptions& o) { return o.GetPythonScriptVerzeichnis() == L"/p/prompts/"; }},
        {1111, K::Text, L"mistral:7b", 0, [](const COptions& o) { return o.GetKiOllamaModel() == L"mistral:7b"; }},
        {1115, K::CheckOff, L"", 0, [](const COptions& o) { return o.GetOcrAutoNachScan() == 0; }},
        {1114, K::CheckOn, L"", 0, [](const COptions& o) { return o.GetKiAutoNachScan() == 1; }},
        {1122, K::CheckOff, L"", 0, [](const COptions& o) { return o.GetZusammenhaengendScannenDefault() == 0; }},
        {1123, K::CheckOff, L"", 0, [](const COptions& o) { return o.GetScanStatusDialogAnzeigen() == 0; }},
    };
}

// Gives one control its row's value. Check boxes go through ClickCheck, which also sends the click
// event, so switches that act at once do so here. Text is set through the entry itself.
void SetControl(wxWindow* pDialog, const StoredValueCase& c)
{
    switch (c.kind)
    {
    case StoredValueCase::CheckOn:
    case StoredValueCase::CheckOff:
        ClickCheck(pDialog, c.nId, c.kind == StoredValueCase::CheckOn);
        break;
    case StoredValueCase::Text:
        TypeText(pDialog, c.nId, wxString(c.text));
        break;
    case StoredValueCase::Index:
        // wxItemContainer is the common base of wxChoice and wxComboBox, so one cast serves both.
        // SetSelection sends no event, so code that reacts to a pick does not run. The id of an
        // Index row must belong to such a list, since the cast gives null for other windows.
        dynamic_cast<wxItemContainer*>(pDialog->FindWindow(c.nId))->SetSelection(c.index);
        break;
    }
}

// Settings that differ from every value the table sets.
void SetOtherValues(COptions& options)
{
    // The list rows choose 2 for the language and 1 for the mail method, so 0 is a different start
    // for both.
    options.SetSprache(0);
    options.SetDezimaltrennzeichen(L",");
    options.SetEMailSendMethode(0);
    options.SetSchriftgrose_Berichtvorschau(9);
    options.SetDialogFontSizePercent(100.0);
    // These three start at 1 because their rows clear the boxes.
    options.SetOcrAutoNachScan(1);
    options.SetZusammenhaengendScannenDefault(1);
    options.SetScanStatusDialogAnzeigen(1);
    options.SetKiOllamaModel(L"qwen3:8b");
    // The two immediate switches start at 0, so after Cancel a value of 1 can come only from the
    // click.
    options.SetMicrosoft_Office_fur_Preview_konvertieren(0);
    options.SetLibreOffice_Dokumente_konvertieren(0);
}

TEST(OptionsDialogStore, OkStoresEveryValue)
{
    const std::vector<StoredValueCase> cases = StoredValueCases();
    // Guards against a row that is lost or added unnoticed: a missing row would otherwise just
    // mean one check less.
    ASSERT_EQ(cases.size(), 49u);
    COptions options;
    SetOtherValues(options);
    COptions_Dialog dialog;
    dialog.SetOptions(&options);
    // A single step sets the controls of all pages without turning to them. The button press is
    // queued, so the dialog ends after the step has returned.
    const int result = RunOptionsDialog(dialog, {[&] {
        for (const StoredValueCase& c : cases)
            SetControl(&dialog, c);
        PressButton(&dialog, OptionsOkButton);
    }});
    // Without OK nothing is stored, and every row below would fail for the same reason.
    ASSERT_EQ(result, IDOK);
    for (const StoredValueCase& c : cases)
        EXPECT_TRUE(c.stored(options)) << "control " << c.nId;
}

TEST(OptionsDialogStore, CancelKeepsEveryValueButTheImmediateOnes)
{
    const std::vector<StoredValueCase> cases = StoredValueCases();
    COptions options;
    SetOtherValues(options);
    // Clone hands over a new object, owned here. A copy is needed because the dialog works on
    // options itself and the immediate switches change it even when the user cancels.
    const std::unique_ptr<COptions> before(options.Clone());
    COptions_Dialog dialog;
    dialog.SetOptions(&options);
    const int result = RunOptionsDialog(dialog, {[&] {
        for (const StoredValueCase& c : cases)
            SetControl(&dialog, c);
        PressButton(&dialog, OptionsCancelButton);
    }});
    ASSERT_EQ(result, IDCANCEL);
    for (const StoredValueCase& c : cases)
    {
        // The two conversion switches take effect when clicked; every other value stays.
        const bool immediate = c.nId == 1067 || c.nId == 1071;
        // Example: 1042 types "Erika". The copy does not hold that name, so its predicate is false
        // there and must be false for the settings too. For 1067 the copy says false, but the
        // click has already stored 1, so true is expected.
        EXPECT_EQ(c.stored(options), immediate ? true : c.stored(*before)) << "control " << c.nId;
    }
}
} // namespace
