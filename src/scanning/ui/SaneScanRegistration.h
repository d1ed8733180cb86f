#pragma once
// Scanning through SANE as the main window drives it: the scanner's windows behind their
// seam and the WIA scan's closing and shutdown in the main window's scan back-end.

void RegisterSaneScanning();
