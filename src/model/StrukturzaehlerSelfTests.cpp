/*
 * Each test hands its case table to the matching runner and passes on the result; the depth tests
 * add their unknown-error text.
 */
#include "model/StrukturzaehlerSelfTests.h"

#include "model/StrukturzaehlerCases.h"

BOOL CTest_Ebene::Test()
{
    return RunCounterDepthCases(EbeneCases(), L"Unbekannter Fehler im TestEbene.");
}

BOOL CTest_Str::Test()
{
    return RunCounterTextCases(StrCases());
}

BOOL CTest_Strukturzaehler::Test()
{
    return RunCounterDepthCases(StrukturzaehlerCases(), L"Unbekannter Fehler im TestStrukturzaehler.");
}
