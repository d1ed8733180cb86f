#pragma once
// What the about box shows: the program's version text and its build date. The
// parameter object of the about dialog; it is never written to an archive.

#include "platform/CString.h"
#include "platform/Object.h"

class CArchive;

class CAboutbox : public CObject
{
    DECLARE_DYNCREATE(CAboutbox)
public:
    // Fills both texts.
    CAboutbox();

    // Reads the version number only; a copy's image (file name ".") fills the texts
    // again. Writes nothing.
    void Serialize(CArchive& ar) override;
    // Runs the about dialog on copies of the texts; true when it was closed with OK.
    // The window side defines it beside its dialog, so it is not virtual.
    bool ShowDialog();
    // Fills both texts again from the program's version.
    virtual void Refresh();

    const CString& GetVersionText() const { return m_VersionText; }
    void SetVersionText(const CString& text) { m_VersionText = text; }
    const CString& GetBuildDateText() const { return m_BuildDateText; }
    void SetBuildDateText(const CString& text) { m_BuildDateText = text; }

private:
    CString m_VersionText;
    CString m_BuildDateText;
};
