#pragma once
// Enters the self-tests of the system foundation into the program's self-test list:
// object comparison and copies, the scope guard, the started programs, the folder
// values, the containers and the sorts.

// Safe to call more than once: the tests are entered once.
void RegisterSystemServiceSelfTests();
