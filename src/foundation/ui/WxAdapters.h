#pragma once
// Connects the core's window seams to the desktop: message boxes, text measuring,
// the folder dialog, the clipboard and the busy cursor. Called once at start-up,
// before anything can ask for them.

void InstallWxAdapters();
