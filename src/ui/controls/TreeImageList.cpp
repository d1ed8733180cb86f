/*
 * Defines the shared pointer, which stays null until an image list is assigned.
 */
#include "ui/controls/TreeImageList.h"

wxImageList* g_pTreeImageList = nullptr;
