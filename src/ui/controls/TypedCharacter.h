#pragma once
// What a standard edit does with a typed character, done at once so that the text holds
// the change when the character handler reads it back: a printable character replaces
// the selection, Backspace deletes, Ctrl+A, C, V, X and Z select all, copy, paste, cut
// and undo, Enter starts a new line in a multi-line edit that wants it. Enter in a
// single-line edit, keys without a character, Delete, Tab, Escape and other control
// characters are left to the toolkit (default button, caret and focus moves, dialog
// keys). A read-only edit only selects and copies.

class CEditEx;
class wxKeyEvent;

// The typed character: the Unicode character, else the key code.
wchar_t GetTypedCharacter(const wxKeyEvent& event);

// Answers true when the event is to be left to the toolkit (skipped).
bool ApplyTypedCharacter(CEditEx& edit, const wxKeyEvent& event);
