/*
 * Hands the runtime classes of the archived model classes to EnsureClassesRegistered in one call.
 * RUNTIME_CLASS refers to each class's static class object, so the linker has to bring in the code
 * that defines it.
 */
#include "model/ModelClassRegistration.h"

#include "model/DataNote.h"
#include "model/IdArray.h"
#include "model/PropertySort.h"
#include "model/Structurpath.h"
#include "model/TreeEntry.h"
#include "model/UserTimeStamp.h"
#include "model/Uuid.h"
#include "model/Versionsstempel.h"

void EnsureModelClassesRegistered()
{
    EnsureClassesRegistered({RUNTIME_CLASS(CTreeEntry), RUNTIME_CLASS(CDataNote), RUNTIME_CLASS(CUuid),
                             RUNTIME_CLASS(CVersionsstempel), RUNTIME_CLASS(CIdArray),
                             RUNTIME_CLASS(CUserTimeStamp), RUNTIME_CLASS(CPropertySort),
                             RUNTIME_CLASS(CStructurpath)});
}
