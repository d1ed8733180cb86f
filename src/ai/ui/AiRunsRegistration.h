#pragma once
// The analysis runs, the preview and the chat naming behind the main window's AI keys
// and commands and the document's context commands, and the open form's update.
void RegisterAiRuns();
