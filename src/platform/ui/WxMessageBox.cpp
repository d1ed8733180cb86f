#include "platform/ui/WxMessageBox.h"

#include "platform/MessageBox.h"

#include <wx/msgdlg.h>

namespace
{
long StyleOf(UINT type)
{
    long style = 0;
    switch (type & MB_TYPEMASK)
    {
    case MB_OKCANCEL: style = wxOK | wxCANCEL; break;
    case MB_YESNOCANCEL: style = wxYES_NO | wxCANCEL; break;
    case MB_YESNO: style = wxYES_NO; break;
    case MB_RETRYCANCEL: style = wxOK | wxCANCEL; break;
    default: style = wxOK; break;
    }
    switch (type & MB_ICONMASK)
    {
    case MB_ICONERROR: style |= wxICON_ERROR; break;
    case MB_ICONQUESTION: style |= wxICON_QUESTION; break;
    case MB_ICONWARNING: style |= wxICON_WARNING; break;
    case MB_ICONINFORMATION: style |= wxICON_INFORMATION; break;
    default: break;
    }
    if ((type & MB_DEFMASK) == MB_DEFBUTTON2)
        style |= ((type & MB_TYPEMASK) == MB_OKCANCEL || (type & MB_TYPEMASK) == MB_RETRYCANCEL) ? wxCANCEL_DEFAULT
                                                                                               : wxNO_DEFAULT;
    return style;
}

int ShowDialog(const CString& text, const CString& caption, UINT type)
{
    const wxString title = caption.IsEmpty() ? wxString(wxT("ORVA")) : wxString(caption.GetString());
    wxMessageDialog dialog(nullptr, wxString(text.GetString()), title, StyleOf(type));
    if ((type & MB_TYPEMASK) == MB_RETRYCANCEL)
        dialog.SetOKCancelLabels(wxT("Wiederholen"), wxT("Abbrechen"));
    switch (dialog.ShowModal())
    {
    case wxID_OK: return (type & MB_TYPEMASK) == MB_RETRYCANCEL ? IDRETRY : IDOK;
    case wxID_YES: return IDYES;
    case wxID_NO: return IDNO;
    default: return IDCANCEL;
    }
}
} // namespace

void InstallWxMessageBoxHandler()
{
    SetMessageBoxHandler(ShowDialog);
}
