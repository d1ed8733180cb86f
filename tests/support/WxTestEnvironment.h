#pragma once
// The wx application of a window test program, started once for the whole run. Every
// program gets the toolkit started and the image handlers the program adds at start-up;
// what the program's main window sets up besides differs between the test programs, so
// each asks for its part.

#include <gtest/gtest.h>

struct WxTestSetup
{
    // A shown main frame: the top window that dialogs and controls without a parent sit on.
    bool shownMainWindow = false;
    // The user-interface thread, the loop that local loops pump through and an active
    // event loop, as the main window records them.
    bool uiLoop = false;
    // Text widths measured on the screen, as the main window installs them.
    bool screenTextMeasurer = false;
    // A failed wx check fails the running test instead of opening a dialog.
    bool failOnAssert = false;
};

// Registers the environment with GoogleTest; a program calls it once, from a
// namespace-scope initialiser.
::testing::Environment* AddWxTestEnvironment(WxTestSetup setup);
