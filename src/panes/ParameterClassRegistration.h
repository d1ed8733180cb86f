#pragma once
// Brings the archived parameter values into the program's class list, each with schema 1.

void EnsureParameterClassesRegistered();
