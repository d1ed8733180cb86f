#pragma once
// Creating every missing folder of a path. Both answer whether the folder exists
// afterwards, so a folder that could not be made is never reported as made.

#include "platform/CString.h"

// "\" is taken as "/". With isPath FALSE the path names a file or a folder: when its
// last element holds a ".", that element is a file name and is not created. Every
// missing folder from the root down is created. An empty path answers FALSE.
BOOL WriteDir(CString path, BOOL isPath);

// Creates the folder and every missing folder above it ("/" separates).
BOOL CreateFolderTree(CString path);
