#pragma once
// Data offered to the clipboard (and to drag and drop): bytes under clipboard format
// numbers, as the registered-name table hands them out.

#include "platform/Object.h"
#include "platform/WinTypes.h"

#include <utility>
#include <vector>

using CLIPFORMAT = WORD;

class COleDataSource : public CObject
{
public:
    // Replaces what the source held under the format; 0 is no format and is ignored.
    void CacheGlobalData(CLIPFORMAT format, std::vector<BYTE> data);
    // Null when the format is not held.
    const std::vector<BYTE>* GetCachedData(CLIPFORMAT format) const;
    // In the order in which they were first cached.
    std::vector<CLIPFORMAT> GetFormats() const;
    void Empty();

private:
    std::vector<std::pair<CLIPFORMAT, std::vector<BYTE>>> m_data;
};
