#pragma once
// The start-up seam between the application object and what runs before its main
// window exists. The settings store asks it for the application and its profile key;
// with no application started (as in unit tests) there is neither.

#include "platform/ProfileStore.h"

#include <functional>

struct StartupApplication
{
    // Only whether there is one matters here; nothing is called through it.
    const void* application = nullptr;
    // The key below which the program keeps its sections.
    HKEY key;
};

StartupApplication GetStartupApplication();
// A null application stands for none.
void SetStartupApplication(const void* application, const HKEY& key);

// The step before the main window: records the application with the key its options
// are stored under, then fills the groups the profile lacks from the standard settings
// file, before anything reads the options. Answers whether that import worked; the
// start goes on either way.
bool RunBeforeMainWindow(const void* application);

// The step before the main window that follows: the record clipboard formats not
// registered before main, the tree image list (loaded by the window side, which hands
// its loader in), then the upper-case spellings of six registered messages.
void RegisterStartupResources(const std::function<void()>& loadApplicationImageList);

// The step after the main window exists and before any timer starts: the self-tests when
// the command line holds "Test". Answers whether they ran, and how many failed.
BOOL RunAfterMainWindow(int& failures);
