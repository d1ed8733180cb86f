#pragma once
// The text element of a form layout: one line of text at a position in centimetres, in
// a font by face and size in points, left or right aligned or centred on the position,
// bold and italic. Its text may hold "[Name]" placeholders, expanded upwards through
// the tree when it is drawn (PlaceholderExpansion.h).
//
// Fields, in order: "Bezeichnung", "Text", "x", "y", "Schriftname" (the three texts also
// by "Key " names), "Schriftgröße" and "Ausrichtung" (known by name, not among the field
// names), "fett", "kursiv". Layout 1 has no "Ausrichtung", layout 2 stores it after
// "Schriftgröße". ReplacePlaceholders replaces each name in two passes and leaves
// "[fett]" and "[kursiv]" alone.

#include "forms/FormElement.h"
#include "platform/DC.h"

class CFormular_Text : public CFormElement
{
    DECLARE_SERIAL(CFormular_Text)
public:
    // "Ausrichtung": the point of the line's top edge that lies at the position.
    enum Alignment
    {
        Linksbuendig = 0,
        Rechtsbuendig = 1,
        Zentriert = 2,
    };

    CFormular_Text();
    const DefinitionClassTable& GetClassTable() const override;
    CString GetDisplayName() override { return m_Bezeichnung; }

    virtual CString GetBezeichnung() const { return m_Bezeichnung; }
    virtual void SetBezeichnung(const CString& value) { m_Bezeichnung = value; }
    virtual CString GetText() const { return m_Text; }
    virtual void SetText(const CString& value) { m_Text = value; }
    virtual double GetX() const { return m_x; }
    virtual void SetX(double value) { m_x = value; }
    virtual double GetY() const { return m_y; }
    virtual void SetY(double value) { m_y = value; }
    virtual CString GetSchriftname() const { return m_Schriftname; }
    virtual void SetSchriftname(const CString& value) { m_Schriftname = value; }
    virtual int GetSchriftgroesse() const { return m_Schriftgroesse; }
    virtual void SetSchriftgroesse(int value) { m_Schriftgroesse = value; }
    virtual int GetAusrichtung() const { return m_Ausrichtung; }
    virtual void SetAusrichtung(int value) { m_Ausrichtung = value; }
    virtual int GetFett() const { return m_fett; }
    virtual void SetFett(int value) { m_fett = value; }
    virtual int GetKursiv() const { return m_kursiv; }
    virtual void SetKursiv(int value) { m_kursiv = value; }

    // The font description of the element on the context (lfHeight from the size as the
    // context's device asks for it), the rest of the description 0.
    LOGFONTW MakeLogFont(const CDC& dc) const;
    // The font made when the context has an attribute device, the position converted,
    // the alignment set, the expanded text drawn in one line. The context gets its font
    // and alignment back also when a framework exception ends the drawing, which the
    // element swallows.
    void Draw(CDrawFormularelement& request) override;

protected:
    int PlaceholderRounds() const override { return 2; }

private:
    CString m_Bezeichnung;
    CString m_Text;
    double m_x = 0.0;
    double m_y = 0.0;
    CString m_Schriftname;
    int m_Schriftgroesse = 0;
    int m_Ausrichtung = Linksbuendig;
    int m_fett = 0;
    int m_kursiv = 0;
};
