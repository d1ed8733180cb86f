// How the viewer pane shows a file: the choice between image display, browser and
// information page, and the switches between image and browser mode.
#include "viewer/ui/Foto1.h"

#include "foundation/system/files/Filename.h"
#include "foundation/system/jobs/Clock.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/system/jobs/JobRemoveFile.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/stringtables/StringTable.h"
#include "platform/ui/RegisteredEvents.h"
#include "shell/RegisteredMessages.h"
#include "ui/dialogs/MFCMenuButton.h"
#include "viewer/PreparePreviewFile.h"
#include "viewer/ViewerFileKinds.h"
#include "viewer/ui/BitmapDisplay.h"
#include "viewer/ui/ShowViewerInfoPage.h"

#include <wx/app.h>

namespace
{
constexpr UINT DocumentHeadingId = 19159;
constexpr UINT NotShownMessageId = 19722;
constexpr UINT MissingMessageId = 19726;
// The browser has read a copy by then; the job waits longer while it is still held.
constexpr ULONGLONG CopyLifetimeMs = 5000;
} // namespace

void CFoto_1::ShowFileInViewer(const CString& path, CObject* pRecord)
{
    if (path == m_CurrentFile && m_pDisplay->GetPageIndex() == 0)
    {
        ClearMarksAndRedraw();
        return;
    }
    SetShownEntry(pRecord);
    SetFileLabel(path);
    RebuildContextMenu(pRecord);
    m_pDisplay->SetPageIndex(0);
    m_pDisplay->SetFileName(path);
    const CFilename file(path);
    if (file.IsUrl())
        ShowNonImageFile(file);
    else if (!FileExists(path))
        ShowViewerInfoPage(*this, file, LoadResString(DocumentHeadingId), LoadResString(MissingMessageId));
    else if (IsViewerImageFile(path) || IsPdfFile(path))
        ShowImageFile(path);
    else
        ShowNonImageFile(file);
    ClearMarksAndRedraw();
    m_CurrentFile = path;
    UpdatePageButtons();
    if (wxWindow* pTop = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr)
        SendRegisteredMessage(pTop, g_nMsgDocumentPreviewChanged);
}

void CFoto_1::RebuildContextMenu(CObject* pRecord)
{
    m_pOptions->BuildPopupMenu(m_PopupMenu, m_CurrentFile, pRecord);
    TakePopupMenu();
}

void CFoto_1::TakePopupMenu()
{
    if (m_pMenuButton == nullptr)
        return;
    CMenu* pPopup = m_PopupMenu.GetSubMenu(0);
    CMenu empty;
    empty.CreatePopupMenu();
    m_pMenuButton->SetMenu(pPopup != nullptr ? *pPopup : empty);
}

bool CFoto_1::IsQuickViewFile(const CString& path)
{
    return ::IsQuickViewFile(path, m_pOptions->GetQuickViewExtensions());
}

void CFoto_1::ShowNonImageFile(const CFilename& file)
{
    if (file.IsUrl())
    {
        ShowDocumentInBrowser(file);
        return;
    }
    CFilename copy = file;
    if (PreparePreviewFile(copy, m_pOptions) || IsQuickViewFile(file))
        ShowDocumentInBrowser(copy);
    else
        ShowViewerInfoPage(*this, file, LoadResString(DocumentHeadingId), LoadResString(NotShownMessageId));
}

void CFoto_1::ShowDocumentInBrowser(CFilename file)
{
    if (file.IsUrl())
    {
        ShowBrowserMode();
        m_Browser.Navigate(file);
        return;
    }
    PreparePreviewFile(file, m_pOptions);
    if (IsPdfFile(file))
    {
        // A preview made as PDF is shown page by page like a PDF document.
        ShowImageFile(file);
        return;
    }
    ShowBrowserMode();
    file = CFilename(WithoutAnchor(file));
    if (IsBrowserPageFile(file))
    {
        m_Browser.Navigate(file);
        return;
    }
    if (!file.Exists())
        return;
    // The browser never holds the document's own file open.
    CFilename copy;
    copy.MakeTemp(file.GetExtension());
    // A file without extension gets a copy without one; the temporary name ends in "." then.
    if (file.GetExtension().IsEmpty() && copy.Right(1) == L".")
        copy = CFilename(copy.Left(copy.GetLength() - 1));
    if (!copy.CopyFrom(file))
        return;
    m_Browser.Navigate(copy);
    auto* pRemove = new CJobRemoveFile; // the job list's once added
    pRemove->SetFilename(copy);
    pRemove->SetNotBefore(CurrentTick() + CopyLifetimeMs);
    AddJob(pRemove);
}

void CFoto_1::ShowInBrowser(const CString& path)
{
    // The page is none of the program's files: the bar names none, and the file shown
    // before is loaded again when it is asked for again.
    SetShownEntry(nullptr);
    m_CurrentFile.Empty();
    SetFileLabel(CString());
    RebuildContextMenu(nullptr);
    ShowBrowserMode();
    m_Browser.Navigate(path);
}

void CFoto_1::ShowMessagePage(const CString& path, CObject* pRecord)
{
    ShowInBrowser(path);
    SetShownEntry(pRecord);
}

void CFoto_1::ShowNothing()
{
    SetShownEntry(nullptr);
    m_CurrentFile.Empty();
    SetFileLabel(L"-");
    RebuildContextMenu(nullptr);
    if (m_nMode == browserMode)
        SetModeControls(imageMode);
    ReleaseImage();
    m_pDisplay->ShowNothing();
    ClearMarksAndRedraw();
    UpdatePageButtons();
    if (IPreviewPane* pPreview = GetShellPanes().GetPreview())
        pPreview->ShowSummaryText(CString());
}

void CFoto_1::ShowBrowserMode()
{
    if (m_nMode == browserMode)
        return;
    if (m_Browser.GetActiveWindow() == nullptr)
        m_Browser.Create(this, browserId);
    SetModeControls(browserMode);
}

void CFoto_1::ShowImageFile(const CString& path)
{
    if (m_nMode == browserMode)
        SetModeControls(imageMode);
    ReleaseImage();
    m_pDisplay->LoadImageFile(path);
}

void CFoto_1::ReleaseImage()
{
    if (!m_pDisplay->HoldsImage())
        return;
    m_pDisplay->ReleaseDisplayCopy();
    m_pDisplay->SetCurrentMarking(nullptr);
    m_pDisplay->MarkingList().RemoveAll();
    m_pDisplay->SetMarkingSource(nullptr);
    m_pDisplay->SetLastActivity(CurrentTick());
    m_pDisplay->SetMouseState(1);
}

void CFoto_1::ClearMarksAndRedraw()
{
    m_pDisplay->SetMarkingSource(nullptr);
    m_pDisplay->MarkingList().RemoveAll();
    m_pDisplay->LabelList().RemoveAll();
    m_pDisplay->SetDirty();
    m_pDisplay->Refresh(true);
    m_pDisplay->Update();
}
