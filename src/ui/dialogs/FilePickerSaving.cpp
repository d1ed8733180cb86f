/*
 * Settles on a path to save to by running a dialog and a question in turns. PickSaveFileAsking
 * takes the dialog's answer, lets FilterEntryExtension and PathWithDefaultExtension complete the
 * name, and tests the completed path for an existing file, since that is the file a write would
 * replace. Dialog and question come in as callables, and nothing is kept between calls.
 */
#include "ui/dialogs/FilePickerSaving.h"

#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "platform/MessageBox.h"

#include <wx/translation.h>

namespace
{
// The text between the separator before field n (0 the first) and the next one.
CString FilterField(const CString& filter, int n)
{
    // For "Text|*.txt|Alle|*.*||" field 1 starts behind the first separator and gives "*.txt";
    // field 4 is empty, and a field past the last separator is answered as empty too.
    int start = 0;
    for (int i = 0; i < n; ++i)
    {
        start = filter.Find(L'|', start);
        if (start < 0)
            return CString();
        ++start;
    }
    const int end = filter.Find(L'|', start);
    return end < 0 ? filter.Mid(start) : filter.Mid(start, end - start);
}
} // namespace

CString FilterEntryExtension(const CString& filter, int index)
{
    if (index < 0)
        return CString();
    // Each entry is a description and its patterns, the patterns split by ";".
    CString pattern = FilterField(filter, 2 * index + 1);
    const int end = pattern.Find(L';');
    if (end >= 0)
        pattern = pattern.Left(end);
    pattern.Trim();
    const CString name = pattern.Mid(2);
    // "*.tar.gz" gives ".tar.gz", while "*.*" leaves the name "*" and is refused for its wildcard.
    if (pattern.Left(2) != L"*." || name.IsEmpty() || name.FindOneOf(L"*?") >= 0)
        return CString();
    return L"." + name;
}

CString PathWithDefaultExtension(const CString& path, const CString& extension)
{
    if (extension.IsEmpty() || !GetExtension(path).IsEmpty())
        return path;
    return path + extension;
}

BOOL PickSaveFileAsking(const CString& initialName, const CString& filter, const RunSaveDialog& run,
                        const AskToReplace& ask, CString& chosenPath)
{
    CString startPath = initialName;
    int filterIndex = 0;
    for (;;)
    {
        const SaveDialogAnswer answer = run(startPath, filterIndex);
        if (!answer.confirmed)
            return FALSE;
        const CString path =
            PathWithDefaultExtension(answer.path, FilterEntryExtension(filter, answer.filterIndex));
        if (!FileExists(path) || ask(path))
        {
            chosenPath = path;
            return TRUE;
        }
        // After a No the dialog opens at the completed name with the same filter entry, so the
        // user can change the name instead of typing it anew.
        startPath = path;
        filterIndex = answer.filterIndex;
    }
}

bool AskToReplaceFile(const CString& path)
{
    const wxString question =
        wxString::Format(wxGetTranslation("File '%s' already exists, do you really want to overwrite it?"),
                         wxString(GetFileNamePart(path).GetString()));
    return AfxMessageBox(CString(question.wc_str()), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}
