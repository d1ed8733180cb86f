#pragma once
// Enters the self-tests of the record list and the extended tree into the program's
// self-test list. They need the main window, which exists when the tests run.

// Safe to call more than once: the tests are entered once.
void RegisterControlSelfTests();
