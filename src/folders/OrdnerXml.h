#pragma once
// The folder's XML beyond its element: the stand-alone folder XML file (declaration,
// root "data", one element "Ordner"), and folders pasted from a data object
// ("Ordner_xml", else the plain texts). File failures are shown in message boxes;
// clipboard failures give no folder and no message.

#include "platform/CString.h"

#include <functional>

class COleDataObject;
class COrdner;
class CTreeDocument;
class CTreeEntry;

bool SaveToFile(const CString& path, COrdner* pFolder);
bool LoadFromFileXmlL(const CString& path, COrdner* pFolder, CTreeDocument* pDocument);

// A new folder read from the data object, parented but in no list; the caller owns it.
COrdner* ReadOrdnerFromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent);
// Pastes a folder from the data object as the next sibling of the folder.
bool PasteOrdnerAfter(COleDataObject* pDataObject, COrdner* pFolder);
// TRUE when it decided; answer then says whether a folder can be pasted.
BOOL CanPasteOrdner(COleDataObject* pDataObject, CTreeDocument* pDocument, COrdner* pFolder, CTreeEntry* pParent,
                    int& answer);

// The binders' probe of a paste on a folder, installed by the binders: TRUE when it
// decided, with its answer. None installed: it does not decide.
using BinderPasteProbe = std::function<BOOL(COleDataObject* pDataObject, COrdner* pFolder, int& answer)>;
void SetBinderPasteProbe(BinderPasteProbe probe);
