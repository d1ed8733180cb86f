#pragma once
// The one seam through which the shell's jobs reach the main window's panes. Each pane
// has its own entry; an entry answers null while that pane does not exist (not built
// yet, or no main window), and the jobs then skip the step that names it. The main
// window installs its panes at start-up; tests install fakes.

#include "platform/CString.h"

#include <memory>

class CObject;
struct CKiPromptRunResult;

class ICalendarPane
{
public:
    virtual ~ICalendarPane() = default;
    virtual bool IsVisible() = 0;
    virtual void ResetEntries() = 0;
    virtual void RebuildCalendar() = 0;
};

class ITemplatesPane
{
public:
    virtual ~ITemplatesPane() = default;
    virtual bool IsVisible() = 0;
    virtual void RefreshTemplateList() = 0;
};

class IKeywordIndexPane
{
public:
    virtual ~IKeywordIndexPane() = default;
    virtual void DeleteAllItems() = 0;
    // Builds the index of the project tree below the root record.
    virtual void RebuildKeywordIndex(CObject* pRoot) = 0;
    // Ascending by the keyword column.
    virtual void SortByKeyword() = 0;
};

class IFolderListPane
{
public:
    virtual ~IFolderListPane() = default;
    virtual bool IsVisible() = 0;
    // The folder search, run at once and in place.
    virtual void RunFolderSearch() = 0;
};

class IPromptTemplatesPane
{
public:
    virtual ~IPromptTemplatesPane() = default;
    // Visible or in auto-hide mode.
    virtual bool IsShown() = 0;
    virtual void RefreshKiPromptTemplateList() = 0;
    // The answer of a prompt run, on the user-interface thread; the pane clears its
    // running mark also for a null result.
    virtual void OnPromptResult(std::unique_ptr<CKiPromptRunResult> pResult) = 0;
};

class IViewerPane
{
public:
    virtual ~IViewerPane() = default;
    // The file shown with the record it belongs to (may be null).
    virtual void ShowFileInViewer(const CString& path, CObject* pRecord) = 0;
    virtual void ShowInBrowser(const CString& path) = 0;
    // A page about the record (may be null) in the browser; it goes when the record goes,
    // as the record's file would.
    virtual void ShowMessagePage(const CString& path, CObject* /*pRecord*/) { ShowInBrowser(path); }
    // Lets go of the file it shows, so that it can be moved or deleted.
    virtual void ReleaseImage() = 0;
    // Between fit-to-width and fit-whole-image.
    virtual void ToggleFitMode() {}
    // Builds its context menu again for the shown file and the record.
    virtual void RebuildContextMenu(CObject* /*pRecord*/) {}
    // Prints the shown image on one page.
    virtual void PrintViewerImage() {}
    // The file the next show compares with; empty makes it load again.
    virtual void SetCurrentFile(const CString& /*path*/) {}
    // Whether the file it shows exists; the image commands below need one.
    virtual bool ShowsExistingFile() { return false; }
    // The shown page (from 0) and the page count of the shown file.
    virtual int GetShownPageIndex() { return 0; }
    virtual int GetShownPageCount() { return 0; }
    // 0 fits the width, 1 the whole page.
    virtual void FitImage(int /*nFitWidth*/) {}
    virtual void RotateLeft() {}
    virtual void RotateRight() {}
    // Turns or mirrors the shown image by the RotateFlipImage code, without exchanging
    // width and height.
    virtual void TurnImages(int /*nRotateFlipType*/) {}
    virtual void ShowPreviousPage() {}
    virtual void ShowNextPage() {}
    // Deletes the object the viewer holds for printing and leaves its slot empty.
    virtual void ReleasePrintObject() {}
};

class IPreviewPane
{
public:
    virtual ~IPreviewPane() = default;
    // The summary page of the record.
    virtual void ShowSummaryPage(CObject* pRecord) = 0;
    // A summary page showing the text (a recognised text, say).
    virtual void ShowSummaryText(const CString& text) = 0;
};

class IScanInputPane
{
public:
    virtual ~IScanInputPane() = default;
    // The viewer shows another file: the tree's preview mark goes.
    virtual void ClearPreviewMark() = 0;
    // Shows the pane when it is hidden.
    virtual void Show() {}
    // A page was stored in the scan input directory under that path.
    virtual void ShowNewScanInputFile(const CString& /*path*/) {}
};

class ISearchPane
{
public:
    virtual ~ISearchPane() = default;
    virtual bool IsVisible() = 0;
    // The result list's selection one row on, as the down-arrow key moves it; the record
    // of the selected row then, or null when no row is selected or its record is gone.
    virtual CObject* SelectNextHit() = 0;
};

class IShellPanes
{
public:
    virtual ~IShellPanes() = default;
    virtual ICalendarPane* GetCalendar() { return nullptr; }
    virtual ITemplatesPane* GetTemplates() { return nullptr; }
    virtual IKeywordIndexPane* GetKeywordIndex() { return nullptr; }
    virtual IFolderListPane* GetFolderList() { return nullptr; }
    virtual IPromptTemplatesPane* GetPromptTemplates() { return nullptr; }
    virtual IViewerPane* GetViewer() { return nullptr; }
    virtual IPreviewPane* GetPreview() { return nullptr; }
    virtual IScanInputPane* GetScanInput() { return nullptr; }
    virtual ISearchPane* GetSearch() { return nullptr; }
};

// The installed panes; one that answers "no pane" to every entry until the main window
// installs its own.
IShellPanes& GetShellPanes();
// Installs panes that outlive their use; null puts the empty ones back.
void SetShellPanes(IShellPanes* panes);
