#pragma once
// Enters the self-tests of the date texts, month moves and date ranges into the
// program's self-test list.

// Safe to call more than once: the tests are entered once.
void RegisterDateSelfTests();
