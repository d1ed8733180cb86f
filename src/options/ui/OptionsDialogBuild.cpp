// Building the options dialog: its controls, the eight page layouts and the button row.
#include "options/ui/OptionsDialog.h"

#include "foundation/text/stringtables/StringTable.h"
#include "look/ui/ExplorerTheme.h"
#include "look/ui/SvgBitmaps.h"
#include "look/ui/WindowFrameColors.h"
#include "options/ui/OptionsDialogColours.h"
#include "options/ui/OptionsDialogPages.h"
#include "options/ui/VerticalIconTabCtrl.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/MemoEdit.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/controls/NumEdit.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/dialogs/TransparentStatic.h"
#include "ui/fonts/UiFonts.h"
#include "ui/layout/GridLayout.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/LayoutComboBoxWnd.h"
#include "ui/layout/LayoutDialogId.h"
#include "ui/layout/LayoutLayout.h"
#include "ui/layout/LayoutSpace.h"
#include "ui/layout/LayoutStretch.h"
#include "ui/layout/LayoutWnd.h"
#include "ui/layout/StackedLayout.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/hyperlink.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
constexpr UINT FirstPageIconId = 40200;
constexpr int PageIconSize = 18;
// Tab titles in page order. Entry i names tab i, so this order must match the order of the AddPage
// calls in BuildPages: the third entry, 11120, titles the third page added, "Verzeichnis". Too
// many entries fail to compile, while too few leave zeros that would be loaded as string ids.
const UINT kPageTitleIds[OptionsPageCount] = {11112, 11113, 11120, 11122, 11123, 11125, 11128, 11132};

const wchar_t* const OfficeDownloadPage = L"https://www.libreoffice.org/download/download-libreoffice/";
const wchar_t* const OcrDownloadPage = L"https://tesseract-ocr.github.io/tessdoc/Installation.html";
const wchar_t* const AiServerDownloadPage = L"https://ollama.com/download";

// Controls start hidden; the page switch shows those of the chosen page.
template <class TControl> TControl* Hidden(TControl* pControl)
{
    // Also works on a control that is still waiting for its Create call, as in Dots and
    // CheckButton: wxWidgets then makes the window hidden from the start. Passing the typed
    // pointer back lets a caller wrap the creation and go on using the result.
    pControl->Hide();
    return pControl;
}

// The pointer is dropped because the parent window deletes its children. Later code reaches the
// control again by its id, so the ids used here must agree with those in BuildPages and
// ApplyControlLooks.
void Label(wxWindow* p, int nId, const wchar_t* text)
{
    Hidden(new CTransparentStatic(p, nId, wxString(text))); // children of the dialog
}

void Check(wxWindow* p, int nId, const wchar_t* text)
{
    Hidden(new CCheckBox(p, nId, wxString(text)));
}

// Edits, memos and number edits: made first, then created with the edit kind's styles.
template <class TEdit = CNotifyChangeEdit> void Edit(wxWindow* p, int nId, long style = 0)
{
    // With no template argument this makes a CNotifyChangeEdit; the number fields and the memos
    // name their own class, which must offer the same Create parameters.
    auto* pEdit = new TEdit; // child of the dialog
    pEdit->Create(p, nId, wxEmptyString, wxDefaultPosition, wxDefaultSize, style);
    Hidden(pEdit);
}

void List(wxWindow* p, int nId, std::initializer_list<CString> entries)
{
    auto* pList = Hidden(new wxChoice(p, nId));
    // The callers in this source pass an empty list, since BuildPages clears and fills the choices
    // itself.
    for (const CString& entry : entries)
        pList->Append(wxString(entry.GetString()));
}

void Dots(wxWindow* p, int nId, const CString& tooltip)
{
    auto* pButton = Hidden(new CMFCButton);
    pButton->Create(p, nId, wxT("..."), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    pButton->SetTooltip(tooltip);
}

void Link(wxWindow* p, int nId, const wchar_t* address)
{
    // The address serves as both the visible text and the target, so the user sees where the link
    // leads before clicking it.
    Hidden(new wxHyperlinkCtrl(p, nId, wxString(address), wxString(address), wxDefaultPosition, wxSize(320, 20)));
}

CMFCButton* CheckButton(wxWindow* p, int nId, const wchar_t* text)
{
    auto* pButton = Hidden(new CMFCButton);
    pButton->Create(p, nId, wxString(text));
    pButton->SetFaceColor(RGB(238, 244, 250));
    pButton->SetForegroundColour(wxColour(0, 62, 117));
    return pButton;
}

// Returns the text control because the dialog keeps it in a member: its text and colour change
// with each check, unlike those of the plain labels.
wxStaticText* Status(wxWindow* p, int nId, const wchar_t* text, const wxSize& size = wxDefaultSize)
{
    return Hidden(new wxStaticText(p, nId, wxString(text), wxDefaultPosition, size));
}

// The item names its control only by id. Equal minimum and maximum pin a size: Id(1002, 140, 200,
// 20, 20) asks for a width between 140 and 200 and a height of exactly 20. A maximum of 9999 lets
// the control widen with the dialog.
CLayoutItem* Id(int nId, int minW, int maxW, int minH, int maxH)
{
    return new CLayoutDialogId(nId, minW, maxW, minH, maxH);
}

CLayoutItem* Combo(wxWindow* p, int nId, int minW, int maxW, int h)
{
    // Unlike Id, this looks the window up at once, so the control must already exist when the
    // layout is built. The single height is used as both minimum and maximum.
    return new CLayoutComboBoxWnd(p->FindWindow(nId), minW, maxW, h, h);
}

CLayoutItem* Nested(CAbstractLayout* pLayout)
{
    return new CLayoutLayout(pLayout);
}

// Puts items side by side. It is mostly passed through Nested so that several controls, such as an
// edit and its "..." button, fill one grid cell.
CHorizontalLayout* Row(std::initializer_list<CLayoutItem*> items)
{
    auto* pRow = new CHorizontalLayout; // owned by the item that takes it
    for (CLayoutItem* pItem : items)
        pRow->AddItem(pItem);
    return pRow;
}

CVerticalLayout* NewPage()
{
    auto* pPage = new CVerticalLayout; // owned by the stacked layout
    pPage->AddItem(new CLayoutSpace(16));
    return pPage;
}
} // namespace

// Creates the controls without positions; BuildPages arranges them later. The page controls are
// children of the dialog and not of the tab strip, so switching pages means showing and hiding
// them one by one. If the strip cannot be created, the method stops before the other control
// pointers are set and they stay null.
BOOL COptions_Dialog::CreateTemplateControls()
{
    m_pTabs = new CVerticalIconTabCtrl; // children of the dialog
    if (!m_pTabs->Create(this, 1000))
        return FALSE;

    // Page "Allgemein".
    Label(this, 1002, L"Sprache");
    List(this, 1001, {});
    Label(this, 1004, L"Dezimaltrennzeichen");
    // Without wxCB_READONLY the text field stays editable, so the user can type something that is
    // not in the list. Code reading this box cannot rely on a list index alone.
    m_pSeparator = Hidden(new wxComboBox(this, 1003, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                         wxCB_DROPDOWN));
    Label(this, 1006, L"E-Mail-Versand mit");
    List(this, 1005, {});
    Label(this, 1008, L"E-Mail-Adresse (zum Senden)");
    Edit(this, 1007);
    Check(this, 1011, L"Leertaste im Projektbaum markiert Dokument/Ordner");
    Check(this, 1012, L"Beim Kopieren den Text mit Fixfont ausrichten");

    // Page "Ansicht".
    // The web view here is WebKit's.
    Check(this, 1013, L"WebKit-Webansicht verwenden");
    Check(this, 1014, L"nur aktuelle Ordner anzeigen");
    Check(this, 1015, L"Scandatum im Kalender anzeigen");
    Check(this, 1016, L"Eingangsdatum im Kalender anzeigen");
    Check(this, 1017, L"Mit 'Zoom auf Seitenbreite' starten");
    Check(this, 1018, L"Bei Springen zum Suchergebnis den Projektbaum 'einklappen'");
    Label(this, 1020, L"Schriftgröße Berichtvorschau");
    Edit<CNumEdit>(this, 1019);
    Label(this, 1021, L"Schriftgröße in Dialoge:");
    Edit<CNumEdit>(this, 1022);
    Label(this, 1023, L"  %");

    // Page "Verzeichnis".
    const struct
    {
        int label;
        const wchar_t* text;
        UINT tooltip;
    } folders[] = {{1024, L"Verzeichnis Projekte", 11114},
                   {1027, L"Vorlagenverzeichnis", 11115},
                   {1030, L"Eingangsverzeichnis", 11116},
                   {1033, L"Dokumentenverzeichnis", 11117},
                   {1036, L"alternatives Dokumentenverzeichnis", 11118}};
    // Each folder row takes three ids in sequence: label n, edit n + 1 and button n + 2, so 1024
    // brings edit 1025 and button 1026. BuildPages computes the same offsets from the label ids,
    // so a new folder needs three free ids in a row and an entry in both places.
    for (const auto& folder : folders)
    {
        Label(this, folder.label, folder.text);
        Edit(this, folder.label + 1);
        Dots(this, folder.label + 2, LoadResString(folder.tooltip));
    }

    // Page "Erfassen".
    Label(this, 1043, L"Bearbeiter");
    Edit(this, 1042);
    Label(this, 1044, L"Texterkennungsverzeichnis");
    Edit(this, 1045);
    Dots(this, 1046, LoadResString(11121));
    Check(this, 1047, L"Beim Erfassen Datum setzen");
    Check(this, 1048, L"Neue Dokumente vorne einfügen");
    Check(this, 1049, L"Beim Öffnen neue Dokumente suchen");
    Check(this, 1050, L"Keine Rückfrage beim Löschen mit Bilddatei");
    Check(this, 1051, L"Enter im Verzeichnisbaum ersetzt Bilddatei");
    Check(this, 1052, L"Bei parallelen Ordner Name per Dialog erfassen");
    // In a wxWidgets label a single & marks the next character as the keyboard shortcut; the
    // doubled one shows a real ampersand.
    Check(this, 1053, L"Drag && Drop erlauben");
    Check(this, 1054, L"Nicht vorhandene Dokumente aus Projektbaum entfernen");
    Check(this, 1122, L"Zusammenhängendes Scannen standardmäßig aktivieren");
    Check(this, 1123, L"Beim Scannen Scan-Status-Dialog einblenden");
    Label(this, 1055, L"Speicheroptionen");
    Label(this, 1057, L"Schwarzweiß");
    List(this, 1056, {});
    Label(this, 1059, L"Graustufen");
    List(this, 1058, {});
    Label(this, 1061, L"Farbe");
    List(this, 1060, {});

    // Page "Dateiformate".
    Label(this, 1065, L"Erweiterungen von Dokumenten, die in Vorschau angezeigt werden:");
    // A wxWidgets text control holds one line unless this style is given at creation. The page
    // gives both memos 200 to 400 in height to make use of it.
    Edit<CMemoEdit>(this, 1064, wxTE_MULTILINE);
    Label(this, 1063, L"Erweiterungen von Dokumenten, die verwaltet werden:");
    Edit<CMemoEdit>(this, 1062, wxTE_MULTILINE);

    // Page "Konvertierung".
    Label(this, 1066, L"Einstellungen für das automatische Erstellen einer PDF-Datei für die Dokumentenvorschau.");
    Check(this, 1067, L"Microsoft-Office-Dokumente für Preview konvertieren");
    Check(this, 1068, L"Word-Dokumente für Preview konvertieren");
    Check(this, 1069, L"Excel-Dokumente für Preview konvertieren");
    Check(this, 1070, L"Outlook-Msg-Dateien für Preview konvertieren");
    Check(this, 1071, L"LibreOffice-Dokumente konvertieren");
    Label(this, 1072, L"Libre-Office");
    Edit(this, 1073);
    Dots(this, 1074, LoadResString(11124));
    Check(this, 1075, L"Konvertieren mit Convert-Bat-Datei");
    CheckButton(this, 1100, L"Prüfen");
    m_pConversionStatus = Status(this, 1101, L"");
    Label(this, 1116, L"Download LibreOffice:");
    Link(this, 1117, OfficeDownloadPage);

    // Page "Texterkennung".
    Label(this, 1084, L"Texterkennung 'tesseract'");
    Edit(this, 1085);
    Dots(this, 1086, LoadResString(11127));
    Label(this, 1088, L"Parameter für tesseract");
    Edit(this, 1087);
    // A plain wxCheckBox and not a CCheckBox, so the cast in ApplyControlLooks does not match it
    // and its background is not set to white there. The same goes for box 1114 on the page "KI".
    Hidden(new wxCheckBox(this, 1115, wxT("Nach dem Scannen automatisch eine Texterkennung im Hintergrund durchführen"),
                          wxDefaultPosition, wxSize(320, 22)));
    CheckButton(this, 1102, L"Prüfen");
    m_pOcrStatus = Status(this, 1103, L"");
    Label(this, 1118, L"Download Tesseract:");
    Link(this, 1119, OcrDownloadPage);

    // Page "KI", with the template's Python controls that it never shows.
    Label(this, 1092, L"Python-Script-Verzeichnis");
    Edit(this, 1093);
    Dots(this, 1094, CString(L"KI-Prompt-Verzeichnis auswählen"));
    Label(this, 1089, L"Python.exe");
    Edit(this, 1090);
    Dots(this, 1091, CString());
    Label(this, 1095, L"Einzeldatei-Script");
    Edit(this, 1096);
    Dots(this, 1097, CString());
    Hidden(new CTransparentStatic(this, 1110, wxT("Ollama-Modell")))->SetSize(140, 20);
    // 160 is the height with the open list; a closed wx combo box keeps its own height.
    m_pModel = Hidden(new wxComboBox(this, 1111, wxEmptyString, wxDefaultPosition, wxSize(200, -1), 0, nullptr,
                                     wxCB_DROPDOWN));
    auto* pLoad = Hidden(new CMFCButton);
    pLoad->Create(this, 1112, wxT("Prüfen / Laden"), wxDefaultPosition, wxSize(110, 24));
    // This status starts with a hint because the model list holds at most the stored model until
    // it is fetched. The other two status texts start empty.
    m_pAiStatus =
        Status(this, 1113, L"Hinweis: Klicken Sie auf 'Prüfen / Laden', um installierte Ollama-Modelle abzurufen.",
               wxSize(300, 48));
    Hidden(new wxCheckBox(this, 1114, wxT("Nach dem Scannen automatisch KI-Analyse im Hintergrund ausführen"),
                          wxDefaultPosition, wxSize(320, 22)));
    Label(this, 1120, L"Download Ollama:");
    Link(this, 1121, AiServerDownloadPage);

    // The two buttons are not passed through Hidden, as they belong to no page and stay visible
    // whichever tab is chosen.
    m_pCancel = new CMFCButton;
    m_pOk = new CMFCButton;
    // If the first button fails, the second is not created, and the method reports failure to its
    // caller.
    return m_pCancel->Create(this, 1098, wxT("Abbrechen")) && m_pOk->Create(this, 1099, wxT("Ok"));
}

// The order matters. The settings are loaded before BuildPages, which reads the model name; the
// tabs exist before the first one is selected; and the button row is added to the layout after the
// pages so that it ends up below them. The base class runs once the lists are filled and the
// number fields know their decimals. The initialised flag is set last, when the dialog is
// complete.
BOOL COptions_Dialog::OnInitDialog()
{
    LoadParameters();
    m_Layout.SetMargins(8, 8, 8, 8);
    BuildPages();

    SetWindowUiFont(this, m_pTabs, false);
    int nIconSize = PageIconSize;
    LoadSvgBitmaps(m_pTabs->GetBitmaps(), nIconSize, FirstPageIconId, OptionsPageCount, PageIconSize, this);
    // The strip is given the variable as it stands after the bitmaps were loaded, not the
    // constant, so this call has to stay behind LoadSvgBitmaps.
    m_pTabs->SetIconSize(nIconSize);
    m_pTabs->SetItemSize(wxSize(38, 204));
    for (int i = 0; i < OptionsPageCount; ++i)
        m_pTabs->InsertItem(i, LoadResString(kPageTitleIds[i]), i);
    SelectFirstPage();
    BuildButtonRow();

    CKDialogEx::OnInitDialog();
    SetBackgroundColour(OptionsBackgroundColour);
    ApplyWindowFrameColors(this);
    ApplyControlLooks();
    m_bInitialised = 1;
    return TRUE;
}

// Needs the controls from CreateTemplateControls, because the results of FindWindow are used
// without a null check. Each block fills the lists of one page, builds its layout and adds it to
// the stack; the order of the blocks fixes the page numbers and must follow kPageTitleIds.
void COptions_Dialog::BuildPages()
{
    auto* pStack = new CStackedLayout; // owned by the top layout's item

    // "Allgemein".
    {
        CVerticalLayout* pPage = NewPage();
        pPage->SetMargins(8, 8, 8, 8);
        auto* pList = dynamic_cast<wxChoice*>(FindWindow(1001));
        // Clearing first keeps the entries from doubling if the list already holds some. The
        // choice is unsorted, so the indexes follow the Append order: Deutsch 0, English 1,
        // Francais 2. New languages belong at the end, or existing indexes change their meaning.
        pList->Clear();
        pList->Append(wxT("Deutsch"));
        pList->Append(wxT("English"));
        pList->Append(wxT("Francais"));
        m_pSeparator->Clear();
        m_pSeparator->Append(wxT(","));
        m_pSeparator->Append(wxT("."));
        auto* pMail = dynamic_cast<wxChoice*>(FindWindow(1005));
        pMail->Clear();
        pMail->Append(wxString(LoadResString(11110).GetString()));
        pMail->Append(wxString(LoadResString(11111).GetString()));
        auto* pGrid = new CGridLayout; // owned by the page
        pGrid->AddItem(Id(1002, 140, 200, 20, 20));
        pGrid->AddItem(Combo(this, 1001, 80, 140, 18));
        pGrid->NewRow();
        pGrid->AddItem(Id(1004, 140, 200, 20, 20));
        pGrid->AddItem(Combo(this, 1003, 60, 180, 20));
        pGrid->NewRow();
        pGrid->AddItem(Id(1006, 140, 200, 20, 20));
        pGrid->AddItem(Combo(this, 1005, 140, 9999, 20));
        pGrid->NewRow();
        pGrid->AddItem(Id(1008, 140, 200, 20, 20));
        pGrid->AddItem(Id(1007, 140, 9999, 20, 20));
        pGrid->NewRow();
        pPage->AddItem(Nested(pGrid));
        pPage->AddItem(Id(1011, 140, 9999, 20, 20));
        pPage->AddItem(Id(1012, 140, 9999, 20, 20));
        pStack->AddPage(new CLayoutLayout(pPage));
    }
    // "Ansicht".
    {
        CVerticalLayout* pPage = NewPage();
        // The report preview font size is a whole number, the dialog font a percentage.
        dynamic_cast<CNumEdit*>(FindWindow(1019))->SetDecimals(0);
        dynamic_cast<CNumEdit*>(FindWindow(1022))->SetDecimals(2);
        pPage->AddItem(Id(1013, 80, 500, 20, 20));
        pPage->AddItem(Id(1014, 80, 500, 20, 20));
        pPage->AddItem(new CLayoutSpace(12));
        pPage->AddItem(Id(1015, 80, 500, 20, 20));
        pPage->AddItem(Id(1016, 80, 500, 20, 20));
        pPage->AddItem(new CLayoutSpace(12));
        pPage->AddItem(Id(1017, 80, 500, 20, 20));
        pPage->AddItem(new CLayoutSpace(12));
        pPage->AddItem(Id(1018, 80, 500, 20, 20));
        pPage->AddItem(new CLayoutSpace(12));
        auto* pGrid = new CGridLayout; // owned by the page
        pGrid->AddItem(Id(1020, 140, 200, 20, 20));
        pGrid->AddItem(Id(1019, 60, 60, 20, 20));
        pGrid->NewRow();
        pGrid->AddItem(Id(1021, 140, 200, 20, 20));
        // The stretch takes up the spare width of the cell, so the percent sign stays next to the
        // number field instead of drifting to the right.
        pGrid->AddItem(Nested(Row({Id(1022, 90, 90, 18, 18), Id(1023, 80, 100, 20, 20), new CLayoutStretch})));
        pGrid->NewRow();
        pPage->AddItem(Nested(pGrid));
        pStack->AddPage(new CLayoutLayout(pPage));
    }
    // "Verzeichnis": two grids of folder rows.
    {
        CVerticalLayout* pPage = NewPage();
        // The numbers are the label ids from the folder table in CreateTemplateControls. Two grids
        // are used so that the top margin of 24 also sets the document folders apart from the
        // first three.
        for (const auto& labels : {std::vector<int>{1024, 1027, 1030}, std::vector<int>{1033, 1036}})
        {
            auto* pGrid = new CGridLayout; // owned by the page
            pGrid->SetMargins(0, 24, 0, 0);
            for (int nLabel : labels)
            {
                pGrid->AddItem(Id(nLabel, 200, 200, 20, 20));
                pGrid->AddItem(Nested(Row({Id(nLabel + 1, 140, 9999, 20, 20), Id(nLabel + 2, 18, 24, 18, 18)})));
                pGrid->NewRow();
            }
            pPage->AddItem(Nested(pGrid));
        }
        pStack->AddPage(new CLayoutLayout(pPage));
    }
    // "Erfassen".
    {
        CVerticalLayout* pPage = NewPage();
        auto* pGrid = new CGridLayout; // owned by the page
        pGrid->AddItem(Id(1043, 140, 140, 20, 20));
        pGrid->AddItem(Id(1042, 140, 9999, 20, 20));
        pGrid->NewRow();
        pGrid->AddItem(Id(1044, 140, 140, 20, 20));
        pGrid->AddItem(Nested(Row({Id(1045, 140, 9999, 20, 20), Id(1046, 18, 24, 18, 18)})));
        pGrid->NewRow();
        pPage->AddItem(Nested(pGrid));
        // The order of this list is the order on the page, which is why 1122 and 1123 can follow
        // 1054 although their ids lie far apart.
        for (int nId : {1047, 1048, 1049, 1050, 1051, 1052, 1053, 1054, 1122, 1123})
            pPage->AddItem(Id(nId, 140, 9999, 20, 20));
        pPage->AddItem(new CLayoutSpace(12));
        pPage->AddItem(Id(1055, 80, 100, 20, 20));
        const wxString formats[] = {wxT("JPG-Datei"), wxT("TIF-Datei"), wxT("PDF-Datei"), wxT("PNG-Datei")};
        // Black and white offers only two formats, so its indexes differ from those of the other
        // two lists. Index 1 means PDF here but TIF for greyscale and colour, where PDF is 2. An
        // index must therefore not be carried over from one kind of list to the other.
        auto* pBlackWhite = dynamic_cast<wxChoice*>(FindWindow(1056));
        pBlackWhite->Clear();
        pBlackWhite->Append(wxT("TIF-Datei"));
        pBlackWhite->Append(wxT("PDF-Datei"));
        for (int nId : {1058, 1060})
        {
            auto* pList = dynamic_cast<wxChoice*>(FindWindow(nId));
            pList->Clear();
            for (const wxString& format : formats)
                pList->Append(format);
        }
        auto* pFormats = new CGridLayout; // owned by the page
        for (const auto& [nLabel, nList] : {std::pair{1057, 1056}, std::pair{1059, 1058}, std::pair{1061, 1060}})
        {
            pFormats->AddItem(Id(nLabel, 140, 140, 20, 20));
            pFormats->AddItem(Combo(this, nList, 80, 140, 18));
            pFormats->NewRow();
        }
        pPage->AddItem(Nested(pFormats));
        pStack->AddPage(new CLayoutLayout(pPage));
    }
    // "Dateiformate".
    {
        CVerticalLayout* pPage = NewPage();
        pPage->AddItem(Id(1065, 80, 100, 20, 20));
        // The 600 is the largest minimum width on any page. With the stack's insets of 222 on the
        // left and 14 on the right, the tab strip's window has to be at least 836 wide for the
        // memos to get it.
        pPage->AddItem(Id(1064, 600, 9999, 200, 400));
        pPage->AddItem(new CLayoutSpace(8));
        pPage->AddItem(Id(1063, 80, 100, 20, 20));
        pPage->AddItem(Id(1062, 600, 9999, 200, 400));
        pStack->AddPage(new CLayoutLayout(pPage));
    }
    // "Konvertierung".
    {
        CVerticalLayout* pPage = NewPage();
        pPage->AddItem(Id(1066, 80, 100, 20, 20));
        pPage->AddItem(Id(1067, 80, 500, 20, 20));
        // The left margin of 24 indents the Word, Excel and Outlook boxes under the Microsoft
        // Office box, showing that they belong to it. The LibreOffice path below box 1071 is
        // indented in the same way.
        auto* pOffice = new CVerticalLayout; // owned by the page
        pOffice->SetMargins(24, 0, 0, 0);
        for (int nId : {1068, 1069, 1070})
            pOffice->AddItem(Id(nId, 80, 500, 20, 20));
        pPage->AddItem(Nested(pOffice));
        pPage->AddItem(Id(1071, 80, 500, 20, 20));
        auto* pLibre = new CVerticalLayout; // owned by the page
        pLibre->SetMargins(24, 0, 0, 0);
        auto* pGrid = new CGridLayout; // owned by pLibre
        pGrid->AddItem(Id(1072, 140, 140, 20, 20));
        pGrid->AddItem(Nested(Row({Id(1073, 140, 9999, 20, 20), Id(1074, 18, 24, 20, 20)})));
        pGrid->NewRow();
        pLibre->AddItem(Nested(pGrid));
        pPage->AddItem(Nested(pLibre));
        pPage->AddItem(Id(1075, 80, 500, 20, 20));
        pPage->AddItem(new CLayoutSpace(10));
        pPage->AddItem(Id(1100, 110, 140, 28, 28));
        pPage->AddItem(new CLayoutSpace(6));
        // At least 64 high, against 20 for a normal label, so that a check result of several lines
        // has room.
        pPage->AddItem(Id(1101, 140, 9999, 64, 80));
        pPage->AddItem(new CLayoutSpace(6));
        pPage->AddItem(Nested(Row({Id(1116, 140, 140, 20, 20), Id(1117, 140, 9999, 20, 20)})));
        pStack->AddPage(new CLayoutLayout(pPage));
    }
    // "Texterkennung".
    {
        CVerticalLayout* pPage = NewPage();
        // The labels as wide as "Texterkennung 'tesseract'" needs.
        auto* pGrid = new CGridLayout; // owned by the page
        pGrid->AddItem(Id(1084, 180, 180, 20, 20));
        pGrid->AddItem(Nested(Row({Id(1085, 140, 9999, 20, 20), Id(1086, 18, 24, 20, 20)})));
        pGrid->NewRow();
        pGrid->AddItem(Id(1088, 180, 180, 20, 20));
        pGrid->AddItem(Id(1087, 140, 9999, 20, 20));
        pGrid->NewRow();
        pPage->AddItem(Nested(pGrid));
        pPage->AddItem(new CLayoutSpace(8));
        pPage->AddItem(Id(1115, 140, 9999, 22, 24));
        pPage->AddItem(new CLayoutSpace(12));
        pPage->AddItem(Id(1102, 110, 140, 28, 28));
        pPage->AddItem(new CLayoutSpace(8));
        pPage->AddItem(Id(1103, 140, 9999, 64, 80));
        pPage->AddItem(new CLayoutSpace(6));
        pPage->AddItem(Nested(Row({Id(1118, 140, 140, 20, 20), Id(1119, 140, 9999, 20, 20)})));
        pStack->AddPage(new CLayoutLayout(pPage));
    }
    // "KI".
    {
        CVerticalLayout* pPage = NewPage();
        // The template's label, edit and button 1092 to 1094 serve as the prompt folder row here,
        // so the caption given at creation is replaced.
        FindWindow(1092)->SetLabel(wxT("KI-Prompt-Verzeichnis"));
        // Controls 1089 to 1091 and 1095 to 1097 get no layout item on any page. An id put on this
        // hidden list should have none either, or the page would reserve room for it.
        for (int nId : OptionsHiddenControlIds())
            FindWindow(nId)->Hide();
        m_pModel->Clear();
        // Offers the stored model before any list has been fetched from the server; with an empty
        // name the box stays blank. ChangeValue, unlike SetValue, sends no text event, so filling
        // the box does not look like input by the user.
        if (!m_KiOllamaModel.IsEmpty())
        {
            m_pModel->Append(wxString(m_KiOllamaModel.GetString()));
            m_pModel->ChangeValue(wxString(m_KiOllamaModel.GetString()));
        }
        auto* pGrid = new CGridLayout; // owned by the page
        pGrid->AddItem(Id(1092, 140, 140, 20, 20));
        pGrid->AddItem(Nested(Row({Id(1093, 140, 9999, 20, 20), Id(1094, 18, 24, 18, 18)})));
        pGrid->NewRow();
        pGrid->NewRow();
        pGrid->AddItem(Id(1110, 140, 140, 20, 20));
        pGrid->AddItem(
            Nested(Row({Combo(this, 1111, 140, 9999, 22), new CLayoutSpace(6), Id(1112, 110, 130, 24, 24)})));
        pGrid->NewRow();
        pPage->AddItem(Nested(pGrid));
        pPage->AddItem(Id(1113, 140, 9999, 36, 48));
        pPage->AddItem(Id(1114, 140, 9999, 22, 24));
        pPage->AddItem(new CLayoutSpace(8));
        pPage->AddItem(Nested(Row({Id(1120, 140, 140, 20, 20), Id(1121, 140, 9999, 20, 20)})));
        pStack->AddPage(new CLayoutLayout(pPage));
    }

    // The tab strip's window is the frame and the pages lie inside it. The left inset of 222 keeps
    // them clear of the tabs: a frame 900 wide and 600 high leaves 900 - 222 - 14 = 664 by 600 -
    // 16 - 14 = 570 for a page.
    pStack->SetFrameItem(new CLayoutWnd(m_pTabs, 120, 9999, 80, 9999));
    pStack->SetTopLeftInset(SIZE{222, 16});
    pStack->SetBottomRightInset(SIZE{14, 14});
    m_Layout.AddItem(new CLayoutSpace(16));
    m_Layout.AddItem(new CLayoutLayout(pStack));
}

// Has to run after BuildPages, since items are appended to the same top layout and the row would
// otherwise stand above the pages. Fonts and colours are set here because ApplyControlLooks skips
// both buttons.
void COptions_Dialog::BuildButtonRow()
{
    m_pCancel->SetTooltip(LoadResString(11133));
    m_pOk->SetTooltip(LoadResString(11134));
    SetDlgItemUiFont(this, 1098, false);
    SetDlgItemUiFont(this, 1099, false);
    m_pCancel->SetFaceColor(RGB(251, 251, 251));
    m_pCancel->SetForegroundColour(OptionsTextColour);
    m_pOk->SetFaceColor(RGB(0, 103, 192));
    m_pOk->SetForegroundColour(*wxWHITE);
    m_Layout.AddItem(new CLayoutSpace(8));
    // The leading stretch pushes the buttons to the right edge. They need at least 92 + 8 + 92 =
    // 192 in width and grow to 128 each at most.
    m_Layout.AddItem(
        Nested(Row({new CLayoutStretch, Id(1098, 92, 128, 30, 30), new CLayoutSpace(8), Id(1099, 92, 128, 30, 30)})));
}

void COptions_Dialog::ApplyControlLooks()
{
    // The edits for paths, together with the two number fields, get the fixed-pitch font. Other
    // edits, such as the e-mail address 1007 and the parameters 1087, keep the normal one, so a
    // new path field must be added here by its edit id and not its label id.
    static const int kFixedPitch[] = {1025, 1028, 1031, 1034, 1037, 1045, 1073, 1085, 1093, 1019, 1022};
    for (wxWindow* pChild : GetChildren())
    {
        const int nId = pChild->GetId();
        // The tab strip got its font in OnInitDialog and the two buttons theirs in BuildButtonRow;
        // going on here would put the general look over their own.
        if (nId == 1000 || nId == 1098 || nId == 1099)
            continue;
        // The check buttons keep their own flat look.
        if (nId != 1100 && nId != 1102 && nId != 1112)
            ApplyExplorerTheme(pChild);
        const bool fixed = std::find(std::begin(kFixedPitch), std::end(kFixedPitch), nId) != std::end(kFixedPitch);
        SetWindowUiFont(this, pChild, fixed);
        // The casts pick the treatment by class, so a control made from a plain wx class passes
        // through with only theme and font. White matches the page behind the labels and boxes.
        if (auto* pLabel = dynamic_cast<CTransparentStatic*>(pChild))
            pLabel->m_crBackground = RGB(255, 255, 255);
        if (auto* pBox = dynamic_cast<CCheckBox*>(pChild))
            pBox->SetBackColor(RGB(255, 255, 255));
        // Matches every edit derived from wxTextCtrl. A wxComboBox is not one, so the separator
        // and model boxes keep their own colours.
        if (dynamic_cast<wxTextCtrl*>(pChild) != nullptr)
        {
            pChild->SetBackgroundColour(*wxWHITE);
            pChild->SetForegroundColour(OptionsTextColour);
        }
    }
    // State 0 is the note state that the three check members start with, so the colour agrees with
    // them until a check has run. It is set after the loop so that the theming there cannot
    // replace it.
    for (wxStaticText* pStatus : {m_pConversionStatus, m_pOcrStatus, m_pAiStatus})
        pStatus->SetForegroundColour(StatusTextColour(0));
}
