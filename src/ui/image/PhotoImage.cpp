/*
 * Holds the shared photo pointer, null until other code sets it.
 */
#include "ui/image/PhotoImage.h"

CImage* g_pPhotoImage = nullptr;
