#pragma once
// The running program's version and build: the version text that each start stores to
// detect an update and that the about box shows, and the build's date and time.

#include "platform/CString.h"

inline constexpr int ProgramVersionMajor = 4;
inline constexpr int ProgramVersionMinor = 0;
inline constexpr int ProgramVersionPatch = 8;

// "Vers. 4.0.8".
CString BuildVersionText();
// The build date as day, month and year without leading zeros, a blank and the build
// time as the compiler gives it: "5.3.2026 09:07:02".
CString BuildBuildDateText();
// The same from the compiler's date text ("Mar  5 2026") and time text ("09:07:02").
CString BuildBuildDateText(const CString& compilerDate, const CString& compilerTime);
