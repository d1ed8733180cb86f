#pragma once

// Makes the folder, binder and binder-entry forms the forms of their records, and lets the
// index-tab command ask through the options dialog.
void RegisterFolderForms();
