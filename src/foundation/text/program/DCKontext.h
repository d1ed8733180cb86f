#pragma once
// A value object that holds one number; the program keeps one for its whole run.

#include "platform/Object.h"

class CDCKontext : public CObject
{
public:
    explicit CDCKontext(double value) : m_Value(value) {}

    virtual double GetValue() const;
    virtual void SetValue(double value);

private:
    double m_Value;
};

// The program-wide object, 1.0 from the start.
CDCKontext& GetDCKontext();
