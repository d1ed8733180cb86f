#pragma once
// Lets ShowErrorWindow (model/ErrorWindow.h) open the error window "CFehlerFenster_Dialog".
// Called once at start-up.

void InstallErrorWindow();
