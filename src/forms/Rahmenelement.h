#pragma once
// The frame element of a form layout: the base of the layout settings and the element
// group, and a record kind of its own that the factory, the clipboard and XML know. It
// holds nothing but its note; its only field by name is "DataNoteId", it has no menu,
// no commands and no form, and a frame element on the clipboard dropped onto it (or onto
// a derived record) lands behind it.
//
// Stored image of a plain frame element: version 1 and the note object. A derived record
// stores its own version first and then this frame part (version 1 and the note), the
// note once more, which the archive writes as a back-reference, and its fields.

#include "forms/DefinitionRecord.h"

class CRahmenelement : public CDefinitionRecord
{
    DECLARE_SERIAL(CRahmenelement)
public:
    CRahmenelement();
    const DefinitionClassTable& GetClassTable() const override;
    CString GetDisplayName() override { return CString(); }

    // The own kind behind this record, then, for a derived record, a frame element
    // behind it, then the child kinds of the drop order as first children.
    int PasteFromDataObject(COleDataObject* pDataObject, int dropEffect, CTreeDocument* pDocument) override;

    // The frame part's versions.
    int GetFrameStoreVersion() const { return m_FramePart.GetStoreVersion(); }

protected:
    // For the derived records: their own version 1, stored before the frame part, which
    // carries the note.
    explicit CRahmenelement(int newestVersion);

    // The frame part and the note again, then the fields of the layout.
    void SerializeFields(CArchive& ar, int version) override;

private:
    bool IsDerivedRecord() const;

    RecordArchiveFrame m_FramePart{1};
};
