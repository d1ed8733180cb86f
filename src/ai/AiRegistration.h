#pragma once
// The AI client's place in the program: libcurl started once before any worker runs,
// the model list for the options, the analysis and naming hint for the folder batch and
// the recognition queue, and the quick apply of the document menu. The program's exit
// shuts the client down.

void RegisterAiClient();
