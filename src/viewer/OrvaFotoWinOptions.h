#pragma once
// The program's answers to the viewer's and the image display's option questions, read
// from the settings at every call (a switch is on unless it is "N"), and the viewer's
// menu button with its three commands: open the shown file in its own program, make a
// new version of the shown document, and make a new document from it in the current
// folder. The main window's viewer pane owns the one object.

#include "platform/Menu.h"
#include "viewer/FotoWinOptions.h"

#include <functional>

class COrvaFotoWinOptions : public CFotoWinOptions
{
public:
    static constexpr UINT OpenInEditorCommand = 2000;
    static constexpr UINT NewVersionCommand = 2001;
    static constexpr UINT NewFromTemplateCommand = 2002;

    int IsExcelConversionOn() override;
    int IsOutlookConversionOn() override;
    int IsWordConversionOn() override;
    CString GetQuickViewExtensions() override;
    void OnPopupCommand(int nCommandId, CObject* pRecord) override;
    int IsFitWidthAtLoad() override;
    void BuildPopupMenu(CMenu& menu, CString fileName, CObject* pRecord) override;
    int IsBatchConversionOn() override;
    int IsLibreOfficeConversionOn() override;
    int IsOfficeConversionOn() override;

    // Command 2000: the viewer first shows the neutral page and lets go of the file.
    void OpenInExternalEditor();
    // Command 2002.
    void NewDocumentFromTemplate();

    // What the viewer's file-name label shows and how it shows a page in its browser;
    // the viewer pane installs both.
    void SetShownFileName(std::function<CString()> shownFileName) { m_ShownFileName = std::move(shownFileName); }
    void SetShowInBrowser(std::function<void(const CString&)> show) { m_ShowInBrowser = std::move(show); }

private:
    CString GetShownFileName() const { return m_ShownFileName ? m_ShownFileName() : CString(); }

    CMenu m_PopupMenu;
    std::function<CString()> m_ShownFileName;
    std::function<void(const CString&)> m_ShowInBrowser;
};
