#pragma once
// An object a report owns that may stand in for the report's header and footer: when
// the file it names exists in the program's folder, the page layout draws neither.

#include "platform/CString.h"

class IHeaderFooterOverride
{
public:
    virtual ~IHeaderFooterOverride() = default;

    // A file name in the program's folder; empty names none.
    virtual CString GetFileName() const = 0;
};
