#pragma once
// The two movable feasts of a year from which the calendar places the public holidays.

#include "platform/Object.h"
#include "platform/OleDateTime.h"

class CFeiertag : public CObject
{
public:
    explicit CFeiertag(int year);

    virtual int GetYear() const;
    virtual void SetYear(int year);

    // Easter Sunday at 00:00, 03-22 to 04-25; invalid for a year no date holds.
    COleDateTime GetEasterSunday() const;
    // The first Sunday of Advent at 00:00, 11-27 to 12-03; invalid for a year no date holds.
    COleDateTime GetFirstAdvent() const;

private:
    int m_Year;
};
