#pragma once
// The value-rule base of the import fields and, by itself, a bare rule record
// ("Importfelderganzung") that the factory and a drop can make: no fields, no tree item,
// no form, no menu, and its rule gives no text, so a field passes over it.
//
// Stored image of the bare record: layout 1 and the note as an object. XML: the element
// with its "TypeOf" only.

#include "forms/DefinitionRecord.h"

class CImportfelderganzung : public CDefinitionRecord
{
    DECLARE_SERIAL(CImportfelderganzung)
public:
    CImportfelderganzung();
    const DefinitionClassTable& GetClassTable() const override;
    // A record read from the data object (RecordFromDataObject, ImportKinds.h).
    static CImportfelderganzung* CreateImportfelderganzungFromDataObject(COleDataObject* pDataObject,
                                                                         CTreeEntry* pParent);

    // The rule's text for the columns of one line (index 0 the first column); the empty
    // text asks the field's next rule. The bare record answers the empty text.
    virtual CString ApplyRule(const CStringArray& columns);

    CString GetDisplayName() override;
    // The bare record has no tree item, so it is no predecessor of one either.
    void InsertIntoTree(ITreeControl* pTree, HTREEITEM hParentItem, int expand) override;
    int IsVisible() override;
    // The bare record is neither copied nor pasted on.
    void Copy() override;
    void Paste() override;
    // The walk's per-record step (the visitor's OnEntry) runs once, in the base's
    // acceptance, so that a visitor that acts on every record acts on a rule once.
    int Accept(CSpider* pVisitor) override;

protected:
    // For the rule classes: their layout 1 has no note at the frame's place.
    CImportfelderganzung(int newestVersion, int currentVersion, int firstLayoutWithNote);
};
