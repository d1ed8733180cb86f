#pragma once
// wx's image handlers (PNG, JPEG, TIFF, ...) are registered once per process by whichever
// image function needs them first; they stay registered for the rest of the run.

void EnsureImageHandlers();
