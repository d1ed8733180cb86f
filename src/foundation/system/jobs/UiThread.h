#pragma once
// The user-interface thread: the thread that created the main window. Before the
// main window records it, no thread counts as the user-interface thread.

// Records the calling thread.
void SetUiThread();
// Forgets the record, as before the main window existed.
void ClearUiThread();
bool IsUiThread();
