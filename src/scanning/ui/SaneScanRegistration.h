#pragma once
// Scanning through SANE as the main window drives it: the scanner's windows behind their
// seam, and the main window's scan back-end: the in-process client loaded with the main
// window, the WIA scan's closing, and the shutdown of both.

void RegisterSaneScanning();
