#pragma once
// The root record of one report form layout: its name, three font sizes in points and
// its elements (text, line, bitmap, group, layout settings) in drawing and tree order.
// A record attached to it (by the component that prints it) answers the placeholder
// look-ups from its elements first; the layout does not own it and forgets it when the
// tree tells it that record is deleted. The form layouts enter the reference index and
// the layout chooser by name, and the layout lookup finds them by their exact name.
//
// Fields, in order: "Bezeichnung" (also "Key Bezeichnung"), "Schriftgröße" (12.0),
// "Schriftgröße Überschrift" (14.0), "Schriftgröße Tabelle" (12.0). Stored layouts after
// the version and the note: 1 the name; 2 the name and 8 reserved bytes; 3 the name, the
// sizes and 56 reserved bytes; 4 the attached record as an object, the name, the sizes.
// Every layout ends with the element list, except in a clone archive.

#include "forms/DefinitionRecord.h"
#include "platform/Maps.h"

// The page the layout forms show, shared by all of them for the program's run.
extern int g_FormularlayoutDialogPage;

class CFormularlayout : public CDefinitionRecord
{
    DECLARE_SERIAL(CFormularlayout)
public:
    CFormularlayout();
    // Tells the tree first that the layout goes, unless its document is closing.
    ~CFormularlayout() override;
    const DefinitionClassTable& GetClassTable() const override;
    CString GetDisplayName() override { return m_Bezeichnung; }
    CString GetReferenceName() override { return m_Bezeichnung; }

    // Not owned.
    virtual CTreeEntry* GetAttachedRecord() const { return m_pAttachedRecord; }
    virtual void SetAttachedRecord(CTreeEntry* pRecord) { m_pAttachedRecord = pRecord; }
    virtual CString GetBezeichnung() const { return m_Bezeichnung; }
    virtual void SetBezeichnung(const CString& value) { m_Bezeichnung = value; }
    virtual double GetSchriftgroesse() const { return m_Schriftgroesse; }
    virtual void SetSchriftgroesse(double value) { m_Schriftgroesse = value; }
    virtual double GetSchriftgroesseUeberschrift() const { return m_SchriftgroesseUeberschrift; }
    virtual void SetSchriftgroesseUeberschrift(double value) { m_SchriftgroesseUeberschrift = value; }
    virtual double GetSchriftgroesseTabelle() const { return m_SchriftgroesseTabelle; }
    virtual void SetSchriftgroesseTabelle(double value) { m_SchriftgroesseTabelle = value; }
    // Null while the list is not made.
    virtual CObArray* GetElements() const { return GetChildList(0); }
    virtual CMapStringToString& GetTextMap() { return m_TextMap; }

    // The tree hears that the layout goes, then the kit's reset; no attached record.
    void ResetForLoad() override;
    // The attached record first, while it lives, then the layout and the records above it.
    int AcceptToTop(CToTop* pVisitor) override;
    // The remembered page of the layout forms goes back to the first.
    void OnCreated() override;

protected:
    void SerializeFields(CArchive& ar, int version) override;
    // The reference index, the chooser, the lookup, and the deletion notice of the
    // attached record.
    bool AnswerRequest(CSpider* pVisitor) override;

private:
    void TellTreeOfDeletion();

    CTreeEntry* m_pAttachedRecord = nullptr;
    CString m_Bezeichnung;
    double m_Schriftgroesse = 12.0;
    double m_SchriftgroesseUeberschrift = 14.0;
    double m_SchriftgroesseTabelle = 12.0;
    CMapStringToString m_TextMap{10};
};
