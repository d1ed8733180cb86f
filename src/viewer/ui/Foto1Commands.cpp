// The viewer pane's commands: paging, fitting, turning and mirroring, the menu button,
// opening the shown file in its own program, stepping to the next document and printing.
#include "viewer/ui/Foto1.h"

#include "foundation/system/files/Filename.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/ActiveTreeLookups.h"
#include "model/CurrentFolder.h"
#include "model/RecordViewHints.h"
#include "model/TreeEntry.h"
#include "platform/MessageBox.h"
#include "ui/dialogs/MFCMenuButton.h"
#include "ui/dialogs/TransparentStatic.h"
#include "viewer/DocumentStepping.h"
#include "viewer/ExternalOpen.h"
#include "viewer/ui/BitmapDisplay.h"
#include "viewer/ui/ViewerPrintout.h"
#include "viewer/ui/ViewerStepDocumentEvent.h"

#include <wx/print.h>

namespace
{
constexpr UINT PrintTitleId = 19701;
constexpr UINT NoPrinterId = 19724;

// The RotateFlipImage codes of the buttons 1004 to 1008.
constexpr int TurnLeft = 3;
constexpr int TurnRight = 1;
constexpr int HalfTurn = 2;
constexpr int MirrorLeftRight = 4;
constexpr int MirrorTopBottom = 6;
} // namespace

void CFoto_1::OnButton(wxCommandEvent& event)
{
    // The pane's ids minus 1000 give the case: 1005 becomes 5 and turns right, the menu button's
    // 1010 becomes 10. The display's id 1009 has no case, so like every foreign id it is skipped
    // on to other handlers.
    switch (event.GetId() - firstButtonId)
    {
    case 0:
        OnNextPage();
        break;
    case 1:
        OnPreviousPage();
        break;
    case 2:
        FitImage(0);
        break;
    case 3:
        FitImage(1);
        break;
    case 4:
        RotateLeft();
        break;
    case 5:
        RotateRight();
        break;
    case 6:
        TurnImages(HalfTurn);
        break;
    case 7:
        TurnImages(MirrorLeftRight);
        break;
    case 8:
        TurnImages(MirrorTopBottom);
        break;
    case menuButtonId - firstButtonId:
        OnMenuButton();
        break;
    default:
        event.Skip();
        break;
    }
}

bool CFoto_1::ShowsExistingFile()
{
    // The disk is asked at every call, so a file deleted after it was shown disables both paging
    // buttons at their next update.
    return !m_CurrentFile.IsEmpty() && FileExists(m_CurrentFile) != FALSE;
}

int CFoto_1::GetShownPageIndex()
{
    return m_pDisplay != nullptr ? m_pDisplay->GetPageIndex() : 0;
}

int CFoto_1::GetShownPageCount()
{
    return m_pDisplay != nullptr ? m_pDisplay->GetPageCount() : 0;
}

void CFoto_1::UpdatePageButtons()
{
    const bool bExists = ShowsExistingFile();
    // Page indexes count from 0. With three pages, index 1 gives 2 < 3 and enables the button,
    // while index 2 gives 3 < 3 and disables it; with no page, 1 < 0 is false too.
    m_Buttons[0]->Enable(bExists && m_pDisplay->GetPageIndex() + 1 < m_pDisplay->GetPageCount());
    m_Buttons[1]->Enable(bExists && m_pDisplay->GetPageIndex() > 0);
}

void CFoto_1::OnUpdatePageButton(wxUpdateUIEvent&)
{
    UpdatePageButtons();
}

void CFoto_1::OnNextPage()
{
    // The shell calls this through ShowNextPage without looking at the button's state, so the
    // limit is tested here again.
    if (m_pDisplay->GetPageIndex() + 1 >= m_pDisplay->GetPageCount())
        return;
    // The index is set before the same file is loaded again, the order ShowFileInViewer keeps as
    // well. The buttons follow last, because they compare the new index with the page count.
    m_pDisplay->SetPageIndex(m_pDisplay->GetPageIndex() + 1);
    m_pDisplay->LoadImageFile(m_pDisplay->GetFileName());
    UpdatePageButtons();
}

void CFoto_1::OnPreviousPage()
{
    if (m_pDisplay->GetPageIndex() <= 0)
        return;
    m_pDisplay->SetPageIndex(m_pDisplay->GetPageIndex() - 1);
    m_pDisplay->LoadImageFile(m_pDisplay->GetFileName());
    UpdatePageButtons();
}

void CFoto_1::FitImage(int nFitWidth)
{
    // Button 1002 passes 0 and button 1003 passes 1. The value is stored before the toggle, and
    // the rest is the same as in ToggleFitMode.
    m_pDisplay->SetFitWidth(nFitWidth);
    m_pDisplay->ToggleFitMode();
    m_pDisplay->InvalidateAll();
}

void CFoto_1::ToggleFitMode()
{
    m_pDisplay->ToggleFitMode();
    m_pDisplay->InvalidateAll();
}

void CFoto_1::TurnImages(int nRotateFlipType)
{
    // All five turn and mirror buttons end here, 1004 and 1005 by way of RotateLeft and
    // RotateRight, which the shell can call too.
    m_pDisplay->RotateFlipImages(nRotateFlipType);
}

void CFoto_1::RotateLeft()
{
    TurnImages(TurnLeft);
}

void CFoto_1::RotateRight()
{
    TurnImages(TurnRight);
}

void CFoto_1::OnMenuButton()
{
    if (m_pMenuButton == nullptr)
        return;
    // The pane handles just the open command itself. Any other result goes to the options object
    // with the shown record, which is null when the page belongs to no record.
    const int nChoice = m_pMenuButton->GetMenuResult();
    if (nChoice == static_cast<int>(openCommandId))
        OnOpenExternally();
    else
        m_pOptions->OnPopupCommand(nChoice, m_pShownEntry);
}

void CFoto_1::OnOpenExternally()
{
    // The path comes from the label, not from m_CurrentFile. For a PDF with an existing source
    // document the source is opened; otherwise the shown path is, provided it exists.
    const CFilename path(GetShownFileName());
    const CFilename source = path.FindSourceDocumentOfPdf();
    if (!source.IsEmpty() && source.Exists())
        OpenFileExternally(source);
    else if (path.Exists())
        OpenFileExternally(path);
    SetFileLabel(CString());
}

void CFoto_1::OnStepDocument(CViewerStepDocumentEvent& event)
{
    // The record is not owned by the pane, so the pointer is tested before the downcast. Without a
    // usable tree entry, stepping starts from the current folder.
    CTreeEntry* pStart = IsValidPtr(m_pShownEntry) ? DYNAMIC_DOWNCAST(CTreeEntry, m_pShownEntry) : nullptr;
    if (pStart == nullptr)
        pStart = g_pCurrentFolder;
    // The result travels back to the sender inside the event. The callback marks the document it
    // is given in the views.
    event.SetAnswer(StepDocument(GetActiveProjectTree(), pStart, event.GetDirection(),
                                 [](CTreeEntry* pDocument) { MarkInViews(pDocument, 1); }));
}

void CFoto_1::PrintViewerImage()
{
    // Without a loaded image, as in browser mode before any image was shown, the size is not
    // positive and nothing is printed.
    const CImage& image = m_pDisplay->GetLoadedImage();
    if (image.GetWidth() <= 0 || image.GetHeight() <= 0)
        return;
    SetPrintObject(nullptr);
    CViewerPrintout printout(wxString(LoadResString(PrintTitleId).GetString()), image.ToWxImage());
    wxPrintDialogData data;
    data.SetFromPage(1);
    data.SetToPage(1);
    wxPrinter printer(&data);
    // The false argument prints without a print dialog, on the single page set above. Print also
    // returns false when the user cancels, so the message is kept for a real printer error.
    if (!printer.Print(this, &printout, false) && wxPrinter::GetLastError() == wxPRINTER_ERROR)
        AfxMessageBox(LoadResString(NoPrinterId));
}
