#pragma once
// The line element of a form layout: a straight line between two points in
// centimetres, or the outline of the rectangle with these opposite corners, in a solid
// black pen of a width in device units.
//
// Fields, in order: "Bezeichnung" (also "Key Bezeichnung"), "x", "y", "x2", "y2",
// "Strichstärke" (known by name, not among the field names), "Rechteck" (no
// placeholder). Layout 2 adds "Rechteck" behind layout 1's fields.

#include "forms/FormElement.h"

class CFormular_Linie : public CFormElement
{
    DECLARE_SERIAL(CFormular_Linie)
public:
    CFormular_Linie();
    const DefinitionClassTable& GetClassTable() const override;
    CString GetDisplayName() override { return m_Bezeichnung; }

    virtual CString GetBezeichnung() const { return m_Bezeichnung; }
    virtual void SetBezeichnung(const CString& value) { m_Bezeichnung = value; }
    virtual double GetX() const { return m_x; }
    virtual void SetX(double value) { m_x = value; }
    virtual double GetY() const { return m_y; }
    virtual void SetY(double value) { m_y = value; }
    virtual double GetX2() const { return m_x2; }
    virtual void SetX2(double value) { m_x2 = value; }
    virtual double GetY2() const { return m_y2; }
    virtual void SetY2(double value) { m_y2 = value; }
    virtual int GetStrichstaerke() const { return m_Strichstaerke; }
    virtual void SetStrichstaerke(int value) { m_Strichstaerke = value; }
    virtual int GetRechteck() const { return m_Rechteck; }
    virtual void SetRechteck(int value) { m_Rechteck = value; }

    // From (x, y) one line to (x2, y2), or the rectangle's four sides through (x2, y),
    // (x2, y2) and (x, y2) back to (x, y). The context gets its pen back also when a
    // framework exception ends the drawing, which the element swallows.
    void Draw(CDrawFormularelement& request) override;

private:
    CString m_Bezeichnung;
    double m_x = 0.0;
    double m_y = 0.0;
    double m_x2 = 0.0;
    double m_y2 = 0.0;
    int m_Strichstaerke = 0;
    int m_Rechteck = 0;
};
