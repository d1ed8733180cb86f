#pragma once
// The language of the texts the look builds in code: option "Sprache" of the program's
// settings, 1 English, 2 French, every other value German.

#include "platform/CString.h"

CString PickLanguageText(LPCWSTR german, LPCWSTR english, LPCWSTR french);
