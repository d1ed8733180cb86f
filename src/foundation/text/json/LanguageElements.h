#pragma once
// The pieces that the scanner's element readers hand back: each remembers where in the
// text its reading began (before blanks and comments were skipped).

#include "platform/CString.h"
#include "platform/Object.h"

class CSprachelement : public CObject
{
public:
    explicit CSprachelement(int position) : m_Position(position) {}

    virtual int GetPosition() const;

private:
    int m_Position;
};

// A double-quoted text as read, without its quotes.
class Cstring_expression : public CSprachelement
{
public:
    Cstring_expression(int position, CString text) : CSprachelement(position), m_Text(std::move(text)) {}

    virtual CString GetText() const;

private:
    CString m_Text;
};

class Cnum_double : public CSprachelement
{
public:
    Cnum_double(int position, double value) : CSprachelement(position), m_Value(value) {}

    double GetValue() const { return m_Value; }

private:
    double m_Value;
};
