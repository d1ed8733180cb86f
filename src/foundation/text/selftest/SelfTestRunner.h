#pragma once
// The runner of the built-in self-tests. Each failed test is shown as
// "Der Test <name> ergab einen Fehler" with its failure text on the second line;
// the next test runs whatever the result.

#include "platform/SelfTestRegistry.h"

// Runs every entry in order; answers the number that failed.
int RunSelfTests(const std::vector<SelfTestEntry>& entries);
// Runs the entries when the command line holds the option "Test" and answers TRUE;
// answers FALSE without constructing any test otherwise.
BOOL RunSelfTestsOnTestOption(const std::vector<SelfTestEntry>& entries, int& failures);
