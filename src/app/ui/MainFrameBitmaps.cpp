// The main window's bitmaps: the panes' caption icons and the info line's picture, each
// drawn on magenta, which is their transparent colour.

#include "app/ui/MainFrame.h"

#include "ui/image/ImageHelpers.h"

#include <wx/imaglist.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

namespace
{
constexpr int IconSize = 16;
const wxColour Transparent(0xFF, 0x00, 0xFF);

// The bitmap resource, or an invalid bitmap when there is none.
wxBitmap LoadBitmapResource(UINT nId)
{
    CImage picture;
    if (!LoadPngResource(picture, nId))
        return wxBitmap();
    return wxBitmap(picture.ToWxImage());
}
} // namespace

void CMainFrame::SetPaneIcons()
{
    wxImageList images(IconSize, IconSize, true, 0);
    if (const wxBitmap list = LoadBitmapResource(1377); list.IsOk())
        images.Add(list, Transparent);
    for (const MainFramePane& pane : MainFramePanes)
    {
        const wxBitmap own = LoadBitmapResource(static_cast<UINT>(pane.Id));
        if (!own.IsOk() || images.Add(own, Transparent) < 0)
            continue;
        m_Manager.GetPane(wxString::Format(wxT("Pane-%d"), pane.Id))
            .Icon(images.GetBitmap(images.GetImageCount() - 1));
    }
}

void CMainFrame::AddCaptionBitmap(wxWindow* pCaption, wxSizer* pSizer)
{
    const wxBitmap bitmap = LoadBitmapResource(1378);
    if (!bitmap.IsOk())
        return;
    wxImage picture = bitmap.ConvertToImage();
    picture.SetMaskColour(Transparent.Red(), Transparent.Green(), Transparent.Blue());
    m_CaptionBitmap = wxBitmap(picture);
    pSizer->Add(new wxStaticBitmap(pCaption, wxID_ANY, m_CaptionBitmap), 0, // a child of the info line
                wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
}
