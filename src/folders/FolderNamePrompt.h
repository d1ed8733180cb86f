#pragma once
// The folder-name dialog ("Ordnername", fields Bezeichner and Pfad), reached from the
// folders through one settable function that the parameter dialogs install; tests
// script it. Without one every prompt counts as cancelled.

#include "platform/CString.h"

#include <functional>

// TRUE on OK, with the entered values in the two texts.
using FolderNamePrompt = std::function<BOOL(CString& bezeichner, CString& pfad)>;

// An empty function removes it.
void SetFolderNamePrompt(FolderNamePrompt prompt);
BOOL PromptFolderName(CString& bezeichner, CString& pfad);
