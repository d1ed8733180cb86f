/*
 * Makes sure the options name a scan input folder: a configured one that passes the path check
 * stays untouched, otherwise the default folder is made if needed, entered in the options and
 * saved.
 */
#include "app/ScanInputFolder.h"

#include "foundation/system/files/FolderCreation.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/system/paths/ShellFolders.h"
#include "foundation/text/stringtables/StringTable.h"
#include "options/Options.h"
#include "platform/MessageBox.h"

void EnsureScanInputFolder(bool bShowMessage)
{
    const CString current = g_Options.GetEingangsverzeichnis();
    if (!current.IsEmpty() && GetPathKind(current) == 2)
        return;
    const CString folder = BuildFilename(GetPersonalFolderFromRegistry(), L"Scaneinang");
    if (GetPathKind(folder) != 2)
        WriteDir(folder, TRUE);
    // Set also when the default folder was already there, so a stale option is replaced without
    // creating anything.
    g_Options.SetEingangsverzeichnis(CDirectory(folder));
    if (bShowMessage)
    {
        CString text;
        text.Format(LoadResString(1523), static_cast<const wchar_t*>(folder));
        AfxMessageBox(text, MB_OK);
    }
    g_Options.SaveToRegistry();
}
