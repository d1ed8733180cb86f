#pragma once
// Enters the self-tests of the path helpers into the program's self-test list.

// Safe to call more than once: the tests are entered once.
void RegisterPathSelfTests();
