#pragma once
// The document viewer pane "Dokumentenansicht": shows one file at a time, images page by
// page in the image display with buttons for paging, fitting, turning and mirroring (image
// mode), everything else in the browser host with the menu button and the file's path above
// it (browser mode). Every part of the program reaches it through the shell's viewer entry;
// the main window hears of each newly shown file through "KELMODOCUMENTPREVIEWCHANGED".
//
// The pane owns its children, menus, layouts and its own neutral options object; the
// options pointer (also the display's) is set to the program's object after the panes
// exist. The shown record is not owned; when it is deleted or destroyed (its project
// closed), the pane and the preview show nothing.

#include "platform/Menu.h"
#include "platform/Object.h"
#include "shell/ShellPanes.h"
#include "ui/layout/VerticalLayout.h"
#include "viewer/FotoWinOptions.h"
#include "viewer/ui/AlternateBrowser.h"

#include <wx/panel.h>
#include <wx/weakref.h>

#include <array>
#include <memory>

class CAbstractLinearLayout;
class CBitmapDisplay;
class CFilename;
class CMFCButton;
class CTreeEntry;
class CMFCMenuButton;
class CTransparentStatic;
class CViewerStepDocumentEvent;
class wxObject;

class CFoto_1 : public wxPanel, public IViewerPane
{
public:
    static constexpr int paneId = 1567;
    static constexpr int firstButtonId = 1000;
    static constexpr int displayId = 1009;
    static constexpr int menuButtonId = 1010;
    static constexpr int labelId = 1011;
    static constexpr int browserId = 1012;
    static constexpr UINT menuResourceId = 19720;
    static constexpr UINT openCommandId = 19721;
    static constexpr int imageMode = 0;
    static constexpr int browserMode = 1;

    CFoto_1();
    ~CFoto_1() override;

    // Builds the children and the layout; false when a child cannot be made.
    bool Create(wxWindow* pParent, wxWindowID nId = paneId);

    virtual void AddBrowserBar(CAbstractLinearLayout& layout);
    virtual CString GetCurrentFile() { return m_CurrentFile; }
    void SetCurrentFile(const CString& path) override { m_CurrentFile = path; }
    virtual CString GetEntryPath() { return m_EntryPath; }
    virtual void SetEntryPath(const CString& path) { m_EntryPath = path; }
    virtual wxObject* GetPrintObject() { return m_pPrintObject.get(); }
    virtual void SetPrintObject(wxObject* pObject);
    virtual CObject* GetShownEntry() { return m_pShownEntry; }
    virtual void SetShownEntry(CObject* pRecord);
    virtual void SetFileLabel(const CString& path);

    // The viewer entry of the shell.
    void ShowFileInViewer(const CString& path, CObject* pRecord) override;
    void ShowInBrowser(const CString& path) override;
    void ShowMessagePage(const CString& path, CObject* pRecord) override;
    void ReleaseImage() override;
    void ToggleFitMode() override;
    void RebuildContextMenu(CObject* pRecord) override;
    void PrintViewerImage() override;
    bool ShowsExistingFile() override;
    int GetShownPageIndex() override;
    int GetShownPageCount() override;
    void FitImage(int nFitWidth) override;
    void RotateLeft() override;
    void RotateRight() override;
    void TurnImages(int nRotateFlipType) override;
    void ShowPreviousPage() override { OnPreviousPage(); }
    void ShowNextPage() override { OnNextPage(); }
    void ReleasePrintObject() override { SetPrintObject(nullptr); }

    void ShowImageFile(const CString& path);
    void ShowNonImageFile(const CFilename& file);
    void ShowDocumentInBrowser(CFilename file);
    void ShowBrowserMode();
    void ClearMarksAndRedraw();
    // The empty grey display in image mode, no file, no record; the preview empties too.
    void ShowNothing();
    // A record is destroyed: when it is the shown one, nothing is shown any more.
    void OnRecordDestroyed(CTreeEntry* pRecord);
    bool IsQuickViewFile(const CString& path);
    // The text of the file-name label.
    CString GetShownFileName() const;
    void OnOpenExternally();
    // After a change of language: the image buttons without text, menu 19720 loaded anew
    // and given to the menu button with its text.
    void UpdateLanguageTexts();

    // Every option question goes through this pointer, also the display's.
    void SetOptions(CFotoWinOptions* pOptions);
    // The program's options object, which the pane keeps from then on and asks.
    void AdoptProgramOptions(std::unique_ptr<CFotoWinOptions> pOptions);
    CFotoWinOptions* GetOptions() const { return m_pOptions; }
    int GetMode() const { return m_nMode; }
    CBitmapDisplay* GetDisplay() const { return m_pDisplay; }
    CAlternateBrowser& GetBrowser() { return m_Browser; }
    CMFCButton* GetButton(int nId) const;
    CMFCMenuButton* GetMenuButton() const { return m_pMenuButton; }
    CTransparentStatic* GetFileLabel() const { return m_pLabel; }
    // Lays the children out in the client area.
    void RecalcLayout();
    // Enables the paging buttons for the page shown.
    void UpdatePageButtons();

private:
    wxSize DoGetBestClientSize() const override;
    bool CreateButtons();
    void ShowTheButtonsThatFit(int nHeight);
    void ShowTheBarThatFits(const wxSize& size);
    void BuildLayout();
    void SetModeControls(int nMode);
    void TakePopupMenu();

    void OnButton(wxCommandEvent& event);
    void OnMenuButton();
    void OnNextPage();
    void OnPreviousPage();
    void OnStepDocument(CViewerStepDocumentEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnUpdatePageButton(wxUpdateUIEvent& event);

    CString m_CurrentFile;
    CString m_EntryPath;
    std::unique_ptr<wxObject> m_pPrintObject;
    CObject* m_pShownEntry = nullptr;
    CMenu m_ResourceMenu;
    CFotoWinOptions m_OwnOptions;
    CFotoWinOptions* m_pOptions = &m_OwnOptions;
    std::unique_ptr<CFotoWinOptions> m_pProgramOptions;
    int m_nMode = imageMode;
    bool m_bLayoutStarted = false;
    std::array<CMFCButton*, 9> m_Buttons{};
    CBitmapDisplay* m_pDisplay = nullptr;
    CMFCMenuButton* m_pMenuButton = nullptr;
    CMenu m_PopupMenu;
    CTransparentStatic* m_pLabel = nullptr;
    CAlternateBrowser m_Browser;
    CVerticalLayout m_Layout;
    // Subscribes the pane to the deletion of records.
    class CDeletionSubscriber : public CObject
    {
    };
    CDeletionSubscriber m_DeletionSubscriber;
};

// The program's one viewer pane; null before the main window made it and after it is gone.
CFoto_1* GetViewerPane();
