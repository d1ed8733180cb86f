#pragma once
// Enters the self-tests of the text foundation into the program's self-test list.

// Safe to call more than once: the tests are entered once.
void RegisterTextSelfTests();
