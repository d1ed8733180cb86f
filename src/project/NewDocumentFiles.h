#pragma once
// What archives and folders share when a new document file comes in: the record made
// by its type name in an insertion scope, the file-name dialog as one registration,
// the open-file dialog as one registration, the copy that never replaces a file, and the time text of a scanned page.

#include "model/TreeInsertScope.h"
#include "platform/CString.h"
#include "platform/OleDateTime.h"

#include <functional>
#include <memory>

class CTreeEntry;

// A new document record for the list, not yet linked; null while no document class
// is registered. Not appended, not marked, views told, index 0, as every scope starts.
class CNewDocumentScope : public CTreeInsertScopeBase
{
public:
    static std::unique_ptr<CNewDocumentScope> Prepare(CTreeEntry* pParent, CObArray** ppList);

private:
    CNewDocumentScope(std::unique_ptr<CTreeEntry> pNewEntry, CTreeEntry* pParent, CObArray** ppList);
};

// The file-name dialog "Eingabe Dateiname" (12063): the proposed name in, the typed
// name out; false when the user cancels. The dialog side registers it.
using FileNamePrompt = std::function<bool(CString& name)>;
void SetFileNamePrompt(FileNamePrompt prompt);
// Without a registered dialog the proposed name is taken, as on OK.
bool PromptForFileName(CString& name);

// The open-file dialog: the filter in the framework's form ("Dokument (*.*)|*.*||"),
// the chosen path out; false when the user cancelled. The window side registers it;
// without one nothing is picked.
using OpenFilePicker = std::function<bool(const CString& filter, CString& path)>;
void SetOpenFilePicker(OpenFilePicker picker);
bool PickFileToOpen(const CString& filter, CString& path);

// Copies only to a target that does not exist yet; TRUE once the copy is there with
// the source's size. A failed or short copy is removed again.
BOOL CopyFileToFreeTarget(const CString& source, const CString& target);

// The time part of the moment as the user's locale writes it.
CString TimeOnlyText(const COleDateTime& moment);
