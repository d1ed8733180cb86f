#pragma once
// The cases of the structure counter's self-tests, shared by the built-in self-tests
// and the unit tests. Each case builds on a fresh root counter; the first case that
// fails shows its failure text in a message box and ends the run with FALSE.

#include "model/Strukturzaehler.h"
#include "platform/CString.h"

#include <span>

// A depth expected of the root or of a counter below it.
struct CounterDepthCase
{
    void (*build)(CStrukturzaehler& root);
    // The counter whose depth is checked; null checks the root.
    CStrukturzaehler* (*counter)(CStrukturzaehler& root);
    int expectedDepth;
    const wchar_t* failureText; // "%d" stands for the depth found
};

// A numbering text expected of the root.
struct CounterTextCase
{
    void (*build)(CStrukturzaehler& root);
    const wchar_t* expectedText;
    const wchar_t* failureText; // the first "%s" stands for the expected text, the second for the text found
};

std::span<const CounterDepthCase> EbeneCases();
std::span<const CounterTextCase> StrCases();
std::span<const CounterDepthCase> StrukturzaehlerCases();

// The building and checking steps run under a guard: a standard exception shows
// "Ausnahme aufgetreten: " and its text, any other exception the unknown-error text;
// either ends the run with FALSE.
BOOL RunCounterDepthCases(std::span<const CounterDepthCase> cases, const wchar_t* unknownErrorText);
BOOL RunCounterTextCases(std::span<const CounterTextCase> cases);
