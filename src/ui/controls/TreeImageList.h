#pragma once
// The program's image list of record icons, which every record tree shows. The
// application image list publishes itself here once loaded; until then there is none
// and trees show no icons.

class wxImageList;

// Not owned by the trees that show it.
extern wxImageList* g_pTreeImageList;
