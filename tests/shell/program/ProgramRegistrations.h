#pragma once
// The registrations of archive classes and self-tests that the program makes at start
// (src/shell/main.cpp), made here the same way; a registration added there belongs here too.

void RegisterAsTheProgramDoes();
