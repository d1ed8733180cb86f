#pragma once
// Built-in self-tests of the path helpers.

#include "foundation/system/paths/PathCases.h"
#include "foundation/text/selftest/SelfTest.h"

// The checks behind the classes, over any case list, so that their reports can be tested.
// A failed join is stored as "Testfall %d fehlgeschlagen: Erwartet %s, Erhalten %s".
BOOL CheckBuildFilenameCases(CSelfTest& test, std::span<const BuildFilenameCase> cases);
// Runs the cases below a fresh folder in the temporary folder; a failed case shows
// "TestWriteDir TC<n> fehlgeschlagen: <description>" and stops the run.
BOOL CheckWriteDirCases(std::span<const WriteDirCase> cases);

class CTest_TestBuildFilename : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_BuildFilename : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_WriteDir : public CSelfTest
{
public:
    BOOL Test();
};
