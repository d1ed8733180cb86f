#pragma once
// What a check of an external tool answers: a state that decides the colour of its
// status label, and the German status text.

#include "platform/CString.h"

constexpr int ToolCheckFailed = -1;
constexpr int ToolCheckNote = 0;
constexpr int ToolCheckPassed = 1;

// A tool check waits this long for each program it runs.
constexpr unsigned ToolCheckTimeoutMs = 3000;

struct ToolCheckResult
{
    int state = ToolCheckFailed;
    CString text;
};
