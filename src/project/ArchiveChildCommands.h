#pragma once
// What the archive's commands do with binders and folders. Both come with the folders,
// which build on the projects, so the folders' start-up registration installs these;
// without them "Neue Mappe", "Neuer Ordner" and the paste of a binder do nothing.

#include <functional>

class COleDataObject;
class CVerzeichnis;

struct ArchiveChildCommands
{
    // A new binder first among the archive's binders, the views told and the binder
    // marked; the project document is marked modified.
    std::function<void(CVerzeichnis& archive)> newMappe;
    // The binder read from the data object first among the archive's binders, marked;
    // false when the data object holds none.
    std::function<bool(CVerzeichnis& archive, COleDataObject* pDataObject)> pasteMappe;
    // The folder-name prompt, then a new folder first among the archive's top folders
    // with its directory and info file, marked.
    std::function<void(CVerzeichnis& archive)> createFolder;
};

void SetArchiveChildCommands(ArchiveChildCommands commands);
const ArchiveChildCommands& GetArchiveChildCommands();
