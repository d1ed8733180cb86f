#pragma once
// Which controls of the options dialog belong to which of its eight pages.

#include <vector>

constexpr int OptionsPageCount = 8;
constexpr int OptionsPageKonvertierung = 5;
constexpr int OptionsPageTexterkennung = 6;

// The ids of the page's controls, empty for an index out of range.
const std::vector<int>& OptionsPageControlIds(int nPage);
// Controls the dialog holds but never shows.
const std::vector<int>& OptionsHiddenControlIds();
