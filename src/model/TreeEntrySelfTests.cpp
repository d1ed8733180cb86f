/*
 * Runs three table-driven self-tests; each builds its own scenario for a single run over its case
 * list and returns the runner's verdict.
 */
#include "model/TreeEntrySelfTests.h"

#include "model/TreeEntryCases.h"

BOOL CTest_CheckDataNote::Test()
{
    CheckDataNoteScenario scenario;
    return RunTreeEntryCases(CheckDataNoteCases(), scenario);
}

BOOL CTest_Delete::Test()
{
    DeleteScenario scenario;
    return RunTreeEntryCases(DeleteCases(), scenario);
}

BOOL CTest_Position::Test()
{
    PositionScenario scenario;
    return RunTreeEntryCases(PositionCases(), scenario);
}
