// The folders' import reaches the window side's open-file dialog once it is installed.
#include "project/NewDocumentFiles.h"
#include "app/ui/ProgramRegistrations.h"
#include "ui/dialogs/FilePicker.h"

#include <gtest/gtest.h>

namespace
{
class CScriptedOpenPicker : public IFilePicker
{
public:
    // Registers itself for exactly the object's lifetime, so the registered pointer is cleared
    // before the picker is destroyed.
    CScriptedOpenPicker() { SetFilePicker(this); }
    ~CScriptedOpenPicker() override { SetFilePicker(nullptr); }
    BOOL PickSaveFile(const CString&, const CString&, CString&) override { return FALSE; }
    BOOL PickOpenFile(const CString& filter, CString& chosenPath) override
    {
        m_Filter = filter;
        chosenPath = L"/tmp/x.heic";
        return TRUE;
    }
    CString m_Filter;
};
} // namespace

TEST(NewDocumentDialogsWindow, ImportPicksThroughTheInstalledFilePicker)
{
    CString path;
    // Clears the process-wide open picker first, so the failing pick below shows that the later
    // success comes from the installation.
    SetOpenFilePicker(nullptr);
    EXPECT_FALSE(PickFileToOpen(L"Dokument (*.*)|*.*||", path));
    CScriptedOpenPicker picker;
    // The picker must still be alive when the next pick runs, because the installed dialog
    // forwards the filter and path to it.
    InstallNewDocumentDialogs();
    EXPECT_TRUE(PickFileToOpen(L"Dokument (*.*)|*.*||", path));
    SetOpenFilePicker(nullptr);
    EXPECT_EQ(picker.m_Filter, CString(L"Dokument (*.*)|*.*||"));
    EXPECT_EQ(path, CString(L"/tmp/x.heic"));
}
