#pragma once
// The layout settings of a form layout: the page geometry of a printed form in seven
// decimals (centimetres), stored and handed on unconverted. The component that prints
// the layout asks for them with CGetLayouteinstellungen; the last record a walk reaches
// wins.
//
// Fields, in order: "Start Y" (5.0, the top margin), "Abstand unten" (3.0), "Abstand
// links" (2.0), "Abstand rechts" (2.0), "Spalteneinzug links" (0.5), "Spalteneinzug
// rechts" (0.1), "Zeilenabstand" (0.2). Stored image, layout 1: the record version, the
// frame part (Rahmenelement.h), the note again, the seven doubles.

#include "forms/Rahmenelement.h"

class CLayouteinstellungen : public CRahmenelement
{
    DECLARE_SERIAL(CLayouteinstellungen)
public:
    CLayouteinstellungen();
    const DefinitionClassTable& GetClassTable() const override;
    // String 10473.
    CString GetDisplayName() override;

    virtual double GetStartY() const { return m_StartY; }
    virtual void SetStartY(double value) { m_StartY = value; }
    virtual double GetAbstandUnten() const { return m_AbstandUnten; }
    virtual void SetAbstandUnten(double value) { m_AbstandUnten = value; }
    virtual double GetAbstandLinks() const { return m_AbstandLinks; }
    virtual void SetAbstandLinks(double value) { m_AbstandLinks = value; }
    virtual double GetAbstandRechts() const { return m_AbstandRechts; }
    virtual void SetAbstandRechts(double value) { m_AbstandRechts = value; }
    virtual double GetSpalteneinzugLinks() const { return m_SpalteneinzugLinks; }
    virtual void SetSpalteneinzugLinks(double value) { m_SpalteneinzugLinks = value; }
    virtual double GetSpalteneinzugRechts() const { return m_SpalteneinzugRechts; }
    virtual void SetSpalteneinzugRechts(double value) { m_SpalteneinzugRechts = value; }
    virtual double GetZeilenabstand() const { return m_Zeilenabstand; }
    virtual void SetZeilenabstand(double value) { m_Zeilenabstand = value; }

protected:
    // The seven values to an enabled CGetLayouteinstellungen, in field order.
    bool AnswerRequest(CSpider* pVisitor) override;

private:
    double m_StartY = 5.0;
    double m_AbstandUnten = 3.0;
    double m_AbstandLinks = 2.0;
    double m_AbstandRechts = 2.0;
    double m_SpalteneinzugLinks = 0.5;
    double m_SpalteneinzugRechts = 0.1;
    double m_Zeilenabstand = 0.2;
};
