#pragma once
// The start of the names under which "Texterkennung vorbereiten" copies the images:
// the date in the user's short date, "_", the time "%H:%M", "_", with every ".", ":"
// and "/" made "_", so that the names hold no folder separator ("17_12_2026_10_21_").

#include "platform/CString.h"
#include "platform/OleDateTime.h"

CString PrepareOcrPrefix(const COleDateTime& now);
