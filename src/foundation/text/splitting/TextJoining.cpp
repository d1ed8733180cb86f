/*
 * Adds the blank or prefix to non-empty texts only, so empty parts leave no stray gaps.
 */
#include "foundation/text/splitting/TextJoining.h"

CString AddBlank(CString text)
{
    return text.IsEmpty() ? text : text + L" ";
}

CString PrefixIfNotEmpty(CString text, CString prefix)
{
    return text.IsEmpty() ? text : prefix + text;
}
