/*
 * Turns a table of control places into real controls and lays them out in rows. Build creates the
 * controls, keeps each with its table rectangle and calls Arrange, which runs a second time at the
 * first show. Each run starts from the kept table rectangles, so the second replaces the result of
 * the first instead of adding to it. The edit helpers translate between the bare LF in the
 * controls and the CR LF outside them.
 */
#include "ai/ui/KiDialogBuilding.h"

#include "ai/KiMapDrawing.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <map>

wxRect WxRectOf(const CanvasRect& rect)
{
    return wxRect(rect.left, rect.top, rect.Width(), rect.Height());
}

CKiDialogBase::CKiDialogBase(wxWindow* pParent, const wxString& caption, int dpi)
    : wxDialog(pParent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    // The window is asked when no dpi is given; if it has no usable answer either, 96 stands in,
    // so later scaling never works with 0.
    m_dpi = dpi > 0 ? dpi : GetDPI().x;
    if (m_dpi <= 0)
        m_dpi = 96;
    m_dialogFont = pParent != nullptr && pParent->GetFont().IsOk() ? pParent->GetFont()
                                                                   : wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    m_semiBoldFont = m_dialogFont;
    m_semiBoldFont.SetWeight(wxFONTWEIGHT_SEMIBOLD);
    SetFont(m_dialogFont);
}

int CKiDialogBase::TextWidth(const CString& text) const
{
    // wxClientDC wants a non-const window; the cast is only for measuring, nothing is drawn.
    wxClientDC dc(const_cast<CKiDialogBase*>(this));
    dc.SetFont(m_dialogFont);
    return dc.GetTextExtent(wxString(text.GetString())).x;
}

void CKiDialogBase::Build(const std::vector<KiControlPlace>& places, int clientWidth, int clientHeight,
                          const std::function<wxWindow*(const KiControlPlace&, const wxRect&)>& diagram)
{
    m_clientWidth = clientWidth;
    m_clientHeight = clientHeight;
    for (const KiControlPlace& place : places)
    {
        const wxRect rect = WxRectOf(place.rect);
        const wxString text(place.text.GetString());
        wxWindow* pControl = nullptr;
        switch (place.kind)
        {
        case KiControlKind::Diagram:
            pControl = diagram(place, rect);
            break;
        case KiControlKind::Label:
        case KiControlKind::CentredLabel:
            pControl = new wxStaticText(this, place.id, text, rect.GetPosition(), rect.GetSize(), wxST_NO_AUTORESIZE);
            // The font must be set before Wrap, which breaks the lines by measuring in the
            // control's current font. Only a plain label is wrapped; its best height then counts
            // all its lines, and Arrange makes the row high enough for them.
            pControl->SetFont(m_dialogFont);
            if (place.kind == KiControlKind::Label)
                static_cast<wxStaticText*>(pControl)->Wrap(rect.width);
            break;
        case KiControlKind::Edit:
        case KiControlKind::ReadOnlyEdit:
        case KiControlKind::MultiLineEdit:
        {
            long style = 0;
            if (place.kind == KiControlKind::ReadOnlyEdit)
                style |= wxTE_READONLY;
            if (place.kind == KiControlKind::MultiLineEdit)
                style |= wxTE_MULTILINE | wxVSCROLL;
            CString shown = place.text;
            // The control gets bare LF as line break; EditText puts the CR back when the text is
            // read.
            shown.Remove(L'\r');
            pControl = new wxTextCtrl(this, place.id, wxString(shown.GetString()), rect.GetPosition(), rect.GetSize(),
                                      style);
            break;
        }
        case KiControlKind::Button:
        case KiControlKind::DefaultButton:
        {
            auto* pButton = new wxButton(this, place.id, text, rect.GetPosition(), rect.GetSize());
            if (place.kind == KiControlKind::DefaultButton)
                pButton->SetDefault();
            pControl = pButton;
            break;
        }
        }
        pControl->SetFont(m_dialogFont);
        m_placed.push_back({pControl, place.kind, rect});
    }
    Arrange();
    // The toolkit knows the controls' real sizes only once they are shown: once more then.
    Bind(wxEVT_SHOW,
         [this](wxShowEvent& event)
         {
             event.Skip();
             if (event.IsShown() && !m_arrangedWhenShown)
             {
                 // Later shows keep the layout; only the first one needs the second pass.
                 m_arrangedWhenShown = true;
                 Arrange();
             }
         });
    CentreOnParent();
}

void CKiDialogBase::Arrange()
{
    // A copy, because label widths are changed below while m_placed must keep the table's values
    // for the next run.
    std::vector<Placed> placed = m_placed;

    // The table's heights were made for another platform's controls and fonts: they act
    // as minimums. A row that needs more grows, and every row below moves down by as much;
    // a diagram grows to hold its texts.
    std::map<int, int> growthOfRow;
    // Controls with the same top form one row, and the neediest of them decides its growth. If the
    // table gives 23 and two controls need 21 and 30, the row grows by 7; growth starts at 0, so a
    // row never shrinks.
    for (Placed& item : placed)
    {
        int& growth = growthOfRow[item.rect.y];
        // A multi-line edit scrolls and asks for no extra height. Its row is entered in the map
        // all the same, so it moves with the others and is stretched when a neighbour makes the
        // row grow.
        if (item.kind == KiControlKind::MultiLineEdit)
            continue;
        // The best size is cached by the window; without this the pass at the first show could get
        // the earlier value again.
        item.pControl->InvalidateBestSize();
        const wxSize best = item.pControl->GetBestSize();
        if (item.kind == KiControlKind::Label || item.kind == KiControlKind::CentredLabel)
            item.rect.width = std::max(item.rect.width, best.x);
        growth = std::max(growth, best.y - item.rect.height);
    }
    std::map<int, int> shiftOfRow;
    int shift = 0;
    // The map is sorted by top, so shift holds the growth of the rows above. Rows at 10, 40 and 80
    // that grow by 0, 7 and 3 move down by 0, 0 and 7, and 10 is left for the client area.
    for (const auto& [top, growth] : growthOfRow)
    {
        shiftOfRow[top] = shift;
        shift += growth;
    }
    for (const Placed& item : placed)
    {
        const int growth = growthOfRow[item.rect.y];
        wxRect rect(item.rect.x, item.rect.y + shiftOfRow[item.rect.y], item.rect.width, item.rect.height + growth);
        if (item.kind == KiControlKind::CentredLabel)
        {
            // The label is made only as high as its text and moved to the middle of its row: a
            // text of 16 in a row of 30 starts 7 lower.
            const int height = item.pControl->GetBestSize().y;
            rect.y += (rect.height - height) / 2;
            rect.height = height;
        }
        item.pControl->SetSize(rect);
    }
    // Only the table's client size is scaled; shift was measured in real pixels and is added as it
    // is.
    SetClientSize(ScaleToDpi(m_clientWidth, m_dpi), ScaleToDpi(m_clientHeight, m_dpi) + shift);
}

int CKiDialogBase::ButtonTextWidth(const CString& text) const
{
    // A button here needs a little more than its text and the table's 32: it gets it.
    wxButton probe(const_cast<CKiDialogBase*>(this), wxID_ANY, wxString(text.GetString()));
    probe.SetFont(m_dialogFont);
    // The table adds its 32 again later, so it is taken off here. At 96 dpi a button that needs
    // 120 gives 88, and the larger of that and the bare text width is returned.
    const int needed = probe.GetBestSize().x - ScaleToDpi(32, m_dpi);
    probe.Hide();
    return std::max(TextWidth(text), needed);
}

CString CKiDialogBase::EditText(int id) const
{
    auto* pEdit = dynamic_cast<wxTextCtrl*>(FindWindow(id));
    if (pEdit == nullptr)
        return CString();
    // The record keeps line breaks as CR LF, as the form's edits give them.
    CString text(pEdit->GetValue().wc_str());
    // Pairs become a single LF first; otherwise the next replacement would turn CR LF into CR CR
    // LF.
    text.Replace(L"\r\n", L"\n");
    text.Replace(L"\n", L"\r\n");
    return text;
}

void CKiDialogBase::SetEditText(int id, const CString& text)
{
    if (auto* pEdit = dynamic_cast<wxTextCtrl*>(FindWindow(id)))
    {
        CString shown = text;
        shown.Remove(L'\r');
        // ChangeValue, unlike SetValue, sends no text event. An id that belongs to no text control
        // is ignored.
        pEdit->ChangeValue(wxString(shown.GetString()));
    }
}
