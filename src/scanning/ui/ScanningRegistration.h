#pragma once
// What scanning puts in place at start-up: the page-storing registration the main
// window's bridge and WIA handlers store their pages through, the scan status window
// and the scan-input pane.

void RegisterScanning();
