#include "foundation/system/SystemClassRegistration.h"

#include "foundation/system/SerializableStringTable.h"
#include "foundation/system/StringToString.h"
#include "foundation/system/Testobjekt.h"

void RegisterSystemArchiveClasses()
{
    EnsureClassesRegistered(
        {RUNTIME_CLASS(CStringToString), RUNTIME_CLASS(CTestobjekt), RUNTIME_CLASS(CStringTable)});
}
