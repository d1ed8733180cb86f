#pragma once
// The scanner's windows behind the dialog seam, parented to the program's top window;
// work handed to the user-interface thread is posted to the application.

// Registers them; called once at start-up.
void RegisterWxSaneDialogs();
