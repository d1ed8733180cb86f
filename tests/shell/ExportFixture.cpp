/*
 * Fills the user's profile through one batch of Put calls, plus one direct CreateKey for a key
 * that holds no values. The export tests compare the file written from this profile with stored
 * bytes, and the import tests send it through a round trip, so a changed value here also calls for
 * a changed golden file. Nothing is cleared here; the caller empties the profile first.
 */
#include "ExportFixture.h"

#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

namespace
{
constexpr DWORD REG_MULTI_SZ = 7;
} // namespace

void FillExportFixture()
{
    CProfileStore::Batch batch(CProfileStore::User());
    Put(L"Settings", L"ApplicationLook", Dword(6036));
    Put(L"Settings", L"Ab", Text(L"zweites"));
    Put(L"Settings", L"A_b", Text(L"erstes"));
    Put(L"Settings", L"b", Dword(1));
    Put(L"Settings", L"Mehrfach", Bytes({'a', 0, 0, 0}, REG_MULTI_SZ));
    Put(L"Settings\\DockingManager-150", L"Maximum", Dword(4294967295u));
    Put(L"Settings\\DockingManager-150", L"Leer", Bytes({}));
    Put(L"Settings\\DockingManager-150", L"Daten", Bytes({0x00, 0x7F, 0x80, 0xFF}));
    Put(L"Settings\\DockingManager-150\\Tiefer", L"Wert", Text(L"reist nicht mit"));
    Put(L"Settings\\Pane-1", L"Visible", Dword(1));
    // Spelled with a small p and put after Pane-1, so the export meets keys that differ in case
    // and arrive out of order.
    Put(L"Settings\\pane-0", L"Visible", Dword(0));
    Put(L"Settings\\Ab", L"Wert", Dword(2));
    Put(L"Settings\\A_b", L"Wert", Dword(1));
    Put(L"Settings\\WindowPlacement", L"MainWindowRect", Bytes({0x2C, 0x00, 0x00, 0x00, 0x0A}));
    Put(L"Settings\\ControlBars-Summary", L"Bars", Dword(3));
    Put(L"Settings\\MFCToolBar-59392", L"Buttons", Bytes({1, 2}));
    Put(L"Settings\\mfctoolbarParameters", L"Tooltips", Dword(1));
    Put(L"Settings\\BCGToolbarParameters", L"Tooltips", Dword(1));
    Put(L"Settings\\bcgPopupMenu", L"Shadow", Dword(1));
    // The only value of this key has the type that is not written, whereas "Mehrfach" above sits
    // among written ones.
    Put(L"Settings\\NurMehrfach", L"Liste", Bytes({'x', 0, 0, 0}, REG_MULTI_SZ));
    // ASSERT_EQ leaves only this function: on a failure the values below are missing while the
    // calling test goes on.
    ASSERT_EQ(CProfileStore::User().CreateKey(AppKeyPath(L"Settings\\Leer")), ERROR_SUCCESS);
    Put(L"MainFrame", L"ProjektTreeSizeX", Dword(300));
    Put(L"COptions", L"Sprache", Dword(0));
    Put(L"COptions", L"Erweiterungen", Text(L"pdf;tif"));
    Put(L"COptions", L"Zeichen",
        Text(L"Esc\x1b Zitat\" Rückstrich\\ Schrägstrich/ Tab\t Zeile\r\n ÄÖÜäöüß €"));
    Put(L"COptions", L"Emoji", Text(L"\U0001F600"));
    Put(L"COptions", L"Pfad", Text(L"$HOME/Dokumente", REG_EXPAND_SZ));
    // The explicit length 5 keeps the two zeros at the end; without it the text would stop after
    // "abc".
    Put(L"COptions", L"Nullen", Text(CString(L"abc\0\0", 5)));
    Put(L"Recent File List", L"File1", Text(L"/home/anna/Akten.orp"));
    Put(L"Printer", L"dmCopies", Dword(1));
    Put(L"Version", L"Programm", Text(L"1.9"));
}
