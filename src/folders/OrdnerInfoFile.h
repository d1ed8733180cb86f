#pragma once
// The folder's info file "Ordner.inf": one folder image, written some two seconds
// after a change and read again only when its modification time moved. Every failure
// goes to the diagnostic log, each line beginning "LoadInfData: " or "WriteInfData: ";
// a failed write also reaches its caller, which tells the user; a damaged file is also
// shown in the error window, with its name and the archive's text.

#include "platform/CString.h"
#include "platform/OleDateTime.h"

#include <functional>

class COrdner;

// Two file times this close (half a second, in days) count as the same write.
inline constexpr double InfoFileTimeTolerance = 5.787037037037037e-6;

// Reads the folder's info file into a fresh folder and takes that over only after a
// complete read; on any failure the folder stays as it was. FALSE also when the file
// is missing or has not changed since the folder last read or wrote it.
bool LoadInfData(COrdner* pFolder, const CString& directoryName);
// The same for a folder whose info file's path (GetInfFilePath's answer) is known.
bool LoadInfDataFrom(COrdner& folder, const CString& directoryName, const CString& path);
// Writes the folder's image into the file through a memory archive, replacing the old
// file only once the new one is whole. After a failure reason, when given, holds the
// system's text of it.
bool WriteInfData(COrdner* pFolder, const CString& fileName, CString* pReason = nullptr);

// The modification time with its fraction of a second; null when the file cannot be
// examined.
COleDateTime GetInfoFileTime(const CString& path);

// The calendar's walk over the documents of a folder whose info file was read again;
// it looks at its own pane. None installed: no walk.
using InfoReloadCalendarWalk = std::function<void(COrdner& folder)>;
void SetInfoReloadCalendarWalk(InfoReloadCalendarWalk walk);
