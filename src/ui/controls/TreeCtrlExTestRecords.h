#pragma once
// The record the extended tree's self-tests drop onto: it takes every data object.

#include "model/TreeEntry.h"

class CDropAcceptingEntry : public CTreeEntry
{
public:
    int CanPaste(COleDataObject* pDataObject, int keyState) override;
    // Pastes nothing and reports success.
    int PasteFromDataObject(COleDataObject* pDataObject, int dropEffect, CTreeDocument* pDocument) override;
};
