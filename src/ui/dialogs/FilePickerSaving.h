#pragma once
// What a save picker does around its dialog, as the desktop's save dialogs do: the
// extension of the chosen filter entry goes on a typed name without one, and a file that
// exists is taken only when the user agrees to replace it; on No the dialog shows again
// at that name. The dialog and the question are passed in, so the rules run without one.

#include "platform/CString.h"

#include <functional>

// The extension, with its point, of the filter entry at the index (0 the first) of a
// filter in the framework's form "Text (*.txt)|*.txt|Alle (*.*)|*.*||": the entry's first
// pattern when that is "*." and a name without wildcards ("*.orvabar" gives ".orvabar");
// empty for "*.*", "*", a file's own name or an index beyond the entries.
CString FilterEntryExtension(const CString& filter, int index);

// The path with the extension put on when its name has none.
CString PathWithDefaultExtension(const CString& path, const CString& extension);

struct SaveDialogAnswer
{
    bool confirmed = false;
    CString path;
    int filterIndex = 0;
};
// Shows the dialog at the path (a folder and a name, either may be empty) with the filter
// entry selected.
using RunSaveDialog = std::function<SaveDialogAnswer(const CString& startPath, int filterIndex)>;
// True when the user agrees to replace the file at the path.
using AskToReplace = std::function<bool(const CString& path)>;

// TRUE with the path to write when the user confirmed one; a cancelled dialog answers
// FALSE and leaves the path as it is.
BOOL PickSaveFileAsking(const CString& initialName, const CString& filter, const RunSaveDialog& run,
                        const AskToReplace& ask, CString& chosenPath);

// The question before a file is replaced, in the toolkit's words with the file's name, in a
// box with Ja and Nein; Nein is the default, so an unattended run keeps the file.
bool AskToReplaceFile(const CString& path);
