#pragma once
// The system clipboard for data sources and data objects. Core code cannot reach it,
// so it asks an installed one; the window layer installs the real one. Without it
// nothing is placed and nothing can be read.

#include "platform/OleDataObject.h"
#include "platform/OleDataSource.h"

#include <memory>

class IOleClipboard
{
public:
    virtual ~IOleClipboard() = default;
    // TRUE when the clipboard took the data.
    virtual BOOL SetDataSource(std::unique_ptr<COleDataSource> source) = 0;
    // Reads what the clipboard holds at the time of each question; null when the
    // clipboard cannot be read.
    virtual std::unique_ptr<IOleDataProvider> GetDataProvider() = 0;
};

// Installs a clipboard that outlives its use; null restores the default.
void SetOleClipboard(IOleClipboard* clipboard);
IOleClipboard& GetOleClipboard();

// The clipboard owns the source from now on; TRUE when it took the data.
BOOL PutDataSourceOnClipboard(std::unique_ptr<COleDataSource> source);
