#pragma once
// The toolkit's own texts in the user's language: its stock buttons, the file dialogs
// and the dates of the C library follow the environment (LANG, LC_ALL), as the
// program's own texts are German whatever it says.

// Sets the C library's locale from the environment and loads wxWidgets' catalogue of
// the user's language; once, at the start, before any window is made.
void UseTheUsersLanguageForTheToolkit();
