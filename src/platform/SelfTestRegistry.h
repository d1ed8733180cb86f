#pragma once
// The built-in self-tests that the option "Test" runs. Every part of the program
// registers its tests here at static initialisation; the runner works on any list.

#include "platform/CString.h"

#include <functional>
#include <vector>

struct SelfTestEntry
{
    CString name;                         // shown in the failure message
    std::function<BOOL(CString& failureText)> run; // TRUE when every case passed
};

void RegisterSelfTest(SelfTestEntry entry);
const std::vector<SelfTestEntry>& GetRegisteredSelfTests();

// Runs each entry in turn; a failure is shown through the message-box seam and the
// next test still runs. Answers the number of failed tests.
int RunSelfTests(const std::vector<SelfTestEntry>& entries);
