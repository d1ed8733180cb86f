#pragma once
// The scan input directory: when the option "Eingangsverzeichnis" names none that
// exists, "Scaneinang" in the user's documents folder is created and becomes the
// option's value, and the options are stored.

// With bShowMessage the user is told the new folder (string 1523).
void EnsureScanInputFolder(bool bShowMessage);
