#pragma once
// Installs the windows the document commands ask through: the new-name dialog of a
// document made from a template, for now wx's text-entry dialog under the caption
// "Neuer Name" with the proposed name selected.

void InstallDocumentDialogs();

// The caption the new-name dialog shows.
inline constexpr const wchar_t* NewNameDialogCaption = L"Neuer Name";
