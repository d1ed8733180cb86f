#include "platform/ui/WxMessageBox.h"

#include "platform/MessageBox.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>
#include <vector>

namespace
{
// The buttons of each kind of box, with their answers, left to right as the program's
// users know them from their desktop's boxes; the answers are the buttons' window ids.
struct BoxButton
{
    int Answer;
    const wchar_t* Label;
};

std::vector<BoxButton> ButtonsOf(UINT type)
{
    switch (type & MB_TYPEMASK)
    {
    case MB_OKCANCEL: return {{IDOK, L"OK"}, {IDCANCEL, L"Abbrechen"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, L"&Abbrechen"}, {IDRETRY, L"&Wiederholen"}, {IDIGNORE, L"&Ignorieren"}};
    case MB_YESNOCANCEL: return {{IDYES, L"&Ja"}, {IDNO, L"&Nein"}, {IDCANCEL, L"Abbrechen"}};
    case MB_YESNO: return {{IDYES, L"&Ja"}, {IDNO, L"&Nein"}};
    case MB_RETRYCANCEL: return {{IDRETRY, L"&Wiederholen"}, {IDCANCEL, L"Abbrechen"}};
    default: return {{IDOK, L"OK"}};
    }
}

// What Escape and the close box answer: Cancel where the box has it, OK for a box with
// OK alone; a box that asks yes or no, or abort, retry or ignore, needs a button.
int EscapeAnswer(UINT type)
{
    for (const BoxButton& button : ButtonsOf(type))
        if (button.Answer == IDCANCEL)
            return IDCANCEL;
    return (type & MB_TYPEMASK) == MB_OK ? IDOK : 0;
}

wxArtID IconOf(UINT type)
{
    switch (type & MB_ICONMASK)
    {
    case MB_ICONERROR: return wxART_ERROR;
    case MB_ICONQUESTION: return wxART_QUESTION;
    case MB_ICONWARNING: return wxART_WARNING;
    case MB_ICONINFORMATION: return wxART_INFORMATION;
    default: return wxArtID();
    }
}

class CMessageBoxDialog : public wxDialog
{
public:
    CMessageBoxDialog(wxWindow* pParent, const wxString& text, const wxString& title, UINT type)
        : wxDialog(pParent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
                   wxCAPTION | wxSYSTEM_MENU | (EscapeAnswer(type) != 0 ? wxCLOSE_BOX : 0)),
          m_nEscape(EscapeAnswer(type))
    {
        auto* pMessage = new wxBoxSizer(wxHORIZONTAL); // owned by the dialog's sizer
        if (const wxArtID icon = IconOf(type); !icon.empty())
            pMessage->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmapBundle(icon, wxART_MESSAGE_BOX)),
                          0, wxRIGHT | wxALIGN_TOP, FromDIP(12));
        auto* pText = new wxStaticText(this, wxID_ANY, text); // a child of the dialog
        pText->Wrap(FromDIP(480));
        pMessage->Add(pText, 1, wxALIGN_CENTER_VERTICAL);

        auto* pButtons = new wxBoxSizer(wxHORIZONTAL); // owned by the dialog's sizer
        pButtons->AddStretchSpacer();
        const std::vector<BoxButton> buttons = ButtonsOf(type);
        const size_t nDefault = std::min<size_t>((type & MB_DEFMASK) >> 8, buttons.size() - 1);
        for (size_t i = 0; i < buttons.size(); ++i)
        {
            auto* pButton = new wxButton(this, buttons[i].Answer, buttons[i].Label); // a child of the dialog
            pButtons->Add(pButton, 0, wxLEFT, i == 0 ? 0 : FromDIP(6));
            if (i == nDefault)
            {
                pButton->SetDefault();
                m_pDefault = pButton;
            }
        }

        auto* pAll = new wxBoxSizer(wxVERTICAL); // owned by the dialog
        pAll->Add(pMessage, 1, wxEXPAND | wxALL, FromDIP(16));
        pAll->Add(pButtons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(12));
        SetSizerAndFit(pAll);
        SetEscapeId(m_nEscape != 0 ? m_nEscape : wxID_NONE);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) { EndModal(event.GetId()); });
        Bind(wxEVT_CLOSE_WINDOW,
             [this](wxCloseEvent& event)
             {
                 if (m_nEscape != 0)
                     EndModal(m_nEscape);
                 else
                     event.Veto();
             });
        Bind(wxEVT_INIT_DIALOG,
             [this](wxInitDialogEvent& event)
             {
                 event.Skip();
                 m_pDefault->SetFocus();
             });
        CentreOnParent();
    }

private:
    int m_nEscape;
    wxButton* m_pDefault = nullptr;
};

int ShowDialog(const CString& text, const CString& caption, UINT type)
{
    const wxString title = caption.IsEmpty() ? wxString(wxT("ORVA")) : wxString(caption.GetString());
    wxWindow* pTop = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    CMessageBoxDialog dialog(pTop != nullptr && pTop->IsShown() ? pTop : nullptr, wxString(text.GetString()),
                             title, type);
    const int answer = dialog.ShowModal();
    return answer > 0 && answer <= IDNO ? answer : IDCANCEL;
}
} // namespace

void InstallWxMessageBoxHandler()
{
    SetMessageBoxHandler(ShowDialog);
}
