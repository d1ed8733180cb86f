#pragma once

// Makes the five web record forms the forms of their records and lets the password
// values' Edit run their dialogs.
void RegisterWebForms();
