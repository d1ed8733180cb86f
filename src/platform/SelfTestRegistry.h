#pragma once
// The one list of the built-in self-tests that the option "Test" runs. Each part of
// the program enters its tests through an explicit registration function that the
// program calls at start-up (static initialisers of a static library may never run).

#include "platform/CString.h"

#include <functional>
#include <vector>

struct SelfTestEntry
{
    CString name;                                  // shown in the failure message
    std::function<BOOL(CString& failureText)> run; // TRUE when every case passed
};

void RegisterSelfTest(SelfTestEntry entry);
const std::vector<SelfTestEntry>& GetRegisteredSelfTests();
