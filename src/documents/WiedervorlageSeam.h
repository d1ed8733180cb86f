#pragma once
// The follow-up record belongs to the calendar records, which come later. Documents
// know its class only by the name "CWiedervorlage", make new ones through the factory
// type "Wiedervorlage" and read one from a data object through a function that the
// follow-up's subsystem installs.

#include "platform/Object.h"

#include <functional>

class COleDataObject;
class CTreeEntry;

// The follow-up class or one derived from it; false while no follow-up class is registered.
bool IsWiedervorlage(const CObject* pObject);
// A new follow-up without document or parent, the caller's; null while none is registered.
CTreeEntry* CreateWiedervorlage();

// Makes a follow-up for the parent from clipboard or drag data, or null.
using WiedervorlageReader = std::function<CTreeEntry*(COleDataObject* pDataObject, CTreeEntry* pParent)>;
void SetWiedervorlageFromDataObject(WiedervorlageReader reader);
// Null while no reader is installed.
CTreeEntry* WiedervorlageFromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent);
