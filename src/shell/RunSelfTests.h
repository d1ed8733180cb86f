#pragma once
// The runner of the built-in self-tests that the option "Test" starts. Each failed
// test is shown in its own message box, "Der Test <name> ergab einen Fehler" with its
// failure text on the second line; the next test runs whatever the result.

#include "platform/SelfTestRegistry.h"

#include <vector>

// Runs the entries in their order; a test that throws counts as failed, with the
// exception's text as its failure text. Answers how many failed.
int RunSelfTestList(const std::vector<SelfTestEntry>& entries);
// The registered self-tests in their fixed run order; answers how many failed.
int RunSelfTests();
