#pragma once
// The program's SVG icon resources (type "SVG", view box 0 0 24 24). The ribbon and the
// tool bars share one list of 65 command icons: positions 0 to 25 are the resources
// 40100 to 40125, positions 26 to 64 the resources 40300 to 40338. The options dialog's
// page tabs have the eight icons 40200 to 40207.

#include "platform/WinTypes.h"

#include <vector>

inline constexpr UINT FirstCommandIconId = 40100;
inline constexpr int FirstCommandIconCount = 26;
inline constexpr UINT SecondCommandIconId = 40300;
inline constexpr int SecondCommandIconCount = 39;
inline constexpr int CommandIconCount = FirstCommandIconCount + SecondCommandIconCount;
inline constexpr UINT FirstPageTabIconId = 40200;
inline constexpr int PageTabIconCount = 8;

// The resource id of a position of the command icon list; 0 outside it.
UINT CommandIconId(int nImage);
// The 65 command icon ids in list order.
std::vector<UINT> CommandIconIds();
// Every icon resource the program has, ascending.
std::vector<UINT> AllSvgIconIds();
