#pragma once
// The bitmap element of a form layout: a picture from a Windows bitmap file with its
// upper-left corner at a point in centimetres, scaled to a height and either to the width
// that keeps its proportions or, "nicht isometrisch", to a width of its own.
//
// Fields, in order: "Bezeichnung", "Dateiname" (both also by "Key " names), "x", "y",
// "Höhe", "nicht isometrisch" (no placeholder), "Breite". Layout 1 stores x, y, Höhe and
// Breite; layout 2 puts the flag between Höhe and Breite. The file name is used as
// stored: no placeholders, a relative name against the current folder.

#include "forms/FormElement.h"

class CFormular_Bitmap : public CFormElement
{
    DECLARE_SERIAL(CFormular_Bitmap)
public:
    CFormular_Bitmap();
    const DefinitionClassTable& GetClassTable() const override;
    CString GetDisplayName() override { return m_Bezeichnung; }

    virtual CString GetBezeichnung() const { return m_Bezeichnung; }
    virtual void SetBezeichnung(const CString& value) { m_Bezeichnung = value; }
    virtual CString GetDateiname() const { return m_Dateiname; }
    virtual void SetDateiname(const CString& value) { m_Dateiname = value; }
    virtual double GetX() const { return m_x; }
    virtual void SetX(double value) { m_x = value; }
    virtual double GetY() const { return m_y; }
    virtual void SetY(double value) { m_y = value; }
    virtual double GetHoehe() const { return m_Hoehe; }
    virtual void SetHoehe(double value) { m_Hoehe = value; }
    virtual int GetNichtIsometrisch() const { return m_nichtIsometrisch; }
    virtual void SetNichtIsometrisch(int value) { m_nichtIsometrisch = value; }
    virtual double GetBreite() const { return m_Breite; }
    virtual void SetBreite(double value) { m_Breite = value; }

    // The file loaded anew and drawn stretched; a file that is missing, no Windows
    // bitmap or without pixels draws nothing, and the request is handled all the same.
    void Draw(CDrawFormularelement& request) override;

private:
    CString m_Bezeichnung;
    CString m_Dateiname;
    double m_x = 0.0;
    double m_y = 0.0;
    double m_Hoehe = 0.0;
    int m_nichtIsometrisch = 0;
    double m_Breite = 0.0;
};
