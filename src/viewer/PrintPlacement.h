#pragma once
// Where the printed image goes on the page: as large as the printable area allows with
// its aspect ratio kept, centred.

struct PrintPlacement
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// An empty placement for an image or an area without size.
PrintPlacement FitImageToPage(int nImageWidth, int nImageHeight, int nAreaWidth, int nAreaHeight);
