#pragma once
// The photo that the image display shows, for the smoothing that blurs it in place.
// The display sets it when it loads a picture; it owns the image.

class CImage;

extern CImage* g_pPhotoImage;
