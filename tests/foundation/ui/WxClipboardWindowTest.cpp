#include "foundation/system/desktop/Clipboard.h"
#include "foundation/ui/WxAdapters.h"

#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

namespace
{
wxString ClipboardText()
{
    wxString text;
    if (!wxTheClipboard->Open())
        return text;
    wxTextDataObject data;
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data))
        text = data.GetText();
    wxTheClipboard->Close();
    return text;
}
} // namespace

// One test, so that no other test process of the same display changes the clipboard
// between putting and reading.
TEST(WxClipboardWindow, TextReadsBackAsPutInBothForms)
{
    InstallWxAdapters();
    const wxString expected = wxString::FromUTF8("äöü€");
    EXPECT_TRUE(CopyTextToClipboard(L"Vorher"));
    EXPECT_EQ(ClipboardText(), wxString("Vorher"));
    EXPECT_TRUE(CopyTextToClipboard(L"äöü€"));
    EXPECT_EQ(ClipboardText(), expected);
    EXPECT_TRUE(CopyTextToClipboard(L""));
    EXPECT_TRUE(CopyTextToClipboardAnsi(L"äöü€"));
    EXPECT_EQ(ClipboardText(), expected);
    // Read back as Unicode text, beyond Latin-1 too.
    CString read;
    EXPECT_TRUE(GetClipboard().ReadText(read));
    EXPECT_EQ(read, CString(L"äöü€"));
    EXPECT_TRUE(CopyTextToClipboard(L"Zeile 1\nZeile 2"));
    EXPECT_TRUE(GetClipboard().ReadText(read));
    EXPECT_EQ(read, CString(L"Zeile 1\nZeile 2"));
}
