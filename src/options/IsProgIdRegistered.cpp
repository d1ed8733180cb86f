/*
 * Ignores the name, so each selected Office application counts as missing.
 */
#include "options/IsProgIdRegistered.h"

bool IsProgIdRegistered(const CString& /*progId*/)
{
    return false;
}
