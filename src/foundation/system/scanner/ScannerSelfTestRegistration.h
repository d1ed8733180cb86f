#pragma once
// Enters the self-tests of the text scanner, its JSON reader and the word helpers into
// the program's self-test list.

// Safe to call more than once: the tests are entered once.
void RegisterScannerSelfTests();
