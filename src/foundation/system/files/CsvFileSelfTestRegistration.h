#pragma once
// Enters the self-test of the semicolon file reader into the program's self-test list.

// Safe to call more than once: the test is entered once.
void RegisterCsvFileSelfTests();
