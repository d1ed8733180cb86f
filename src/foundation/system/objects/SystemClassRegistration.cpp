/*
 * Passes the run-time class records of CStringToString, CTestobjekt and CStringTable to
 * EnsureClassesRegistered in a single call.
 */
#include "foundation/system/objects/SystemClassRegistration.h"

#include "foundation/system/objects/SerializableStringTable.h"
#include "foundation/system/objects/StringToString.h"
#include "foundation/system/objects/Testobjekt.h"

void RegisterSystemArchiveClasses()
{
    EnsureClassesRegistered(
        {RUNTIME_CLASS(CStringToString), RUNTIME_CLASS(CTestobjekt), RUNTIME_CLASS(CStringTable)});
}
