#pragma once
// Enters the self-tests of the scope guard, the started programs and the folder
// values into the program's self-test list.

// Safe to call more than once: the tests are entered once.
void RegisterSystemServiceSelfTests();
