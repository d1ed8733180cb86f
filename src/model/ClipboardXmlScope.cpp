#include "model/ClipboardXmlScope.h"

namespace
{
// A count, not a flag: when an inner scope ends, 2 becomes 1 and the outer one still holds.
thread_local int openScopes = 0;
} // namespace

ClipboardXmlScope::ClipboardXmlScope()
{
    ++openScopes;
}

ClipboardXmlScope::~ClipboardXmlScope()
{
    --openScopes;
}

bool WritingClipboardXml()
{
    return openScopes > 0;
}
