#pragma once
// The bridge's scanner windows behind the dialog seam: the chooser and the scan dialog,
// kept above other windows, since the bridge runs behind the main program's window.
// Under ORVA_BATCH=1 the default answers: the chooser answers its preselected device,
// the scan dialog presses "Scannen" once and then closes.

void RegisterBridgeDialogs();
