#pragma once
// What a drop does, and the key state that chooses it, in the values the record
// protocol and the drag state use.

#include "platform/WinTypes.h"

using DROPEFFECT = DWORD;

constexpr DROPEFFECT DROPEFFECT_NONE = 0;
constexpr DROPEFFECT DROPEFFECT_COPY = 1;
constexpr DROPEFFECT DROPEFFECT_MOVE = 2;
constexpr DROPEFFECT DROPEFFECT_LINK = 4;

// Key state bit: Ctrl is held.
constexpr DWORD MK_CONTROL = 0x0008;
