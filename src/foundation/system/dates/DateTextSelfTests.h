#pragma once
// Built-in self-test of the date texts.

#include "foundation/system/dates/DateTextCases.h"
#include "foundation/text/selftest/SelfTest.h"

// The check behind the class, over any case, so that its report can be tested. The
// first mismatch is stored as "Testfall %d fehlgeschlagen: Erwartet %s, Erhalten %s"
// (with the read text named for the readings) and ends the run.
BOOL CheckDateSpellings(CSelfTest& test, const DateSpellingsCase& c);

class CTest_Datumsfunktionen : public CSelfTest
{
public:
    BOOL Test();
};
