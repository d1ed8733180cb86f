#pragma once
// The field for decimal numbers: right-aligned, with a number of decimals and an allowed
// range. It refuses keystrokes that would leave anything but a number inside the range
// (or a lone sign), shows the range in its tip, takes "," as well as "." while typing and
// writes the value with the locale's decimal separator when the focus leaves.

#include "ui/controls/BaseNumEdit.h"

class CNumEdit : public CBaseNumEdit
{
public:
    CNumEdit() = default;

    CString FormatValueText(const CString& text) override;
    void OnFocusLeft() override;
    CString GetInfoTipText() const override;
    COLORREF GetStateTextColor() const override;
    BOOL IsMarked() const override;

    // Stored for the owner; the edit never reads it.
    virtual int GetOwnerNumber() const { return m_nOwnerNumber; }
    virtual void SetOwnerNumber(int nNumber) { m_nOwnerNumber = nNumber; }
    virtual int GetDecimals() const { return m_nDecimals; }
    virtual void SetDecimals(int nDecimals) { m_nDecimals = nDecimals; }
    virtual double GetMaximum() const { return m_dMaximum; }
    virtual void SetMaximum(double dMaximum) { m_dMaximum = dMaximum; }
    virtual double GetMinimum() const { return m_dMinimum; }
    virtual void SetMinimum(double dMinimum) { m_dMinimum = dMinimum; }

    // The shown number; 0 for the empty text.
    double GetNumber() const;

protected:
    void PreCreateWindow(long& style) override;
    void OnCharEvent(wxKeyEvent& event) override;

private:
    // The number with the edit's decimals and the user locale's separator.
    CString NumberText(double value) const;
    bool IsOutOfRange(double value) const { return value > m_dMaximum || value < m_dMinimum; }

    int m_nOwnerNumber = 0;
    int m_nDecimals = 2;
    double m_dMaximum = 9e99;
    double m_dMinimum = -9e99;
};
