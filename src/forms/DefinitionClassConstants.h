#pragma once
// The constants of the twelve form-layout and export record classes, one row each: what
// GetTypeName, GetClipboardFormat, GetHelpPage, GetImageIndex, GetContextMenu and
// GetFormViewClass of the record kit answer. The type name is also the XML "TypeOf"
// value, the factory's key and the element name of the record on the clipboard.

#include "platform/Object.h"
#include "platform/OleDataSource.h"

#include <span>

struct DefinitionClassConstants
{
    const wchar_t* typeName;
    // The number registered for "<type name>_xml".
    const CLIPFORMAT* pClipboardFormat;
    const wchar_t* helpPage;
    // The bitmap resource whose position in the tree image list is the image index.
    UINT imageBitmap;
    // The menu resource and shared menu object; 0 for none.
    UINT contextMenu;
    // The form's class record: its name only, the window side registers how to make it.
    // Null for none.
    CRuntimeClass* pFormClass;
    // 0 for none.
    UINT formDialog;
};

// The twelve rows in the order of the classes' Parts: the form layouts, then the exports.
std::span<const DefinitionClassConstants> DefinitionClassConstantsTable();
// The row of the type name; null for a name that is none of the twelve.
const DefinitionClassConstants* FindDefinitionClassConstants(const wchar_t* typeName);
