// The desktop's file dialog as the file picker opens it. A modal-dialog hook answers
// it before it shows, as the user's Cancel would, and keeps what it was given.
#include "ui/dialogs/FilePicker.h"

#include <gtest/gtest.h>

#include <wx/filedlg.h>
#include <wx/modalhook.h>

namespace
{
class CFileDialogAnswer : public wxModalDialogHook
{
public:
    CFileDialogAnswer() { Register(); }
    ~CFileDialogAnswer() override { Unregister(); }

    int Enter(wxDialog* pDialog) override
    {
        auto* pFileDialog = dynamic_cast<wxFileDialog*>(pDialog);
        if (pFileDialog == nullptr)
            return wxID_NONE;
        ++m_opened;
        m_wildcard = pFileDialog->GetWildcard();
        m_directory = pFileDialog->GetDirectory();
        m_fileName = pFileDialog->GetFilename();
        m_saveStyle = pFileDialog->HasFlag(wxFD_SAVE);
        m_asksBeforeOverwriting = pFileDialog->HasFlag(wxFD_OVERWRITE_PROMPT);
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

    int m_opened = 0;
    wxString m_wildcard;
    wxString m_directory;
    wxString m_fileName;
    bool m_saveStyle = false;
    bool m_asksBeforeOverwriting = true;
};
} // namespace

TEST(WxFilePickerTest, SaveDialogGetsTheStartNameAndTheFilterInWxForm)
{
    CFileDialogAnswer answer;
    CString chosen = L"unverändert";
    EXPECT_FALSE(GetFilePicker().PickSaveFile(CString(L"/home/anna/Berichte/mai.csv"),
                                              CString(L"CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*||"),
                                              chosen));
    EXPECT_EQ(answer.m_opened, 1);
    EXPECT_EQ(chosen, CString(L"unverändert"));
    EXPECT_EQ(answer.m_wildcard, wxT("CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*"));
    EXPECT_EQ(answer.m_directory, wxT("/home/anna/Berichte"));
    EXPECT_EQ(answer.m_fileName, wxT("mai.csv"));
    EXPECT_TRUE(answer.m_saveStyle);
    EXPECT_FALSE(answer.m_asksBeforeOverwriting);
}
