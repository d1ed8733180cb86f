#pragma once
// The fixed order of the built-in self-tests: the display names ("Test_" and the tested
// subject) of all 134 tests, as the option "Test" runs them.

#include "platform/SelfTestRegistry.h"

#include <span>
#include <vector>

std::span<const wchar_t* const> SelfTestRunOrder();

// The registered tests that the order names, in that order; others are left out. Of two
// entries with one name the first registered counts.
std::vector<SelfTestEntry> OrderSelfTests(const std::vector<SelfTestEntry>& registered);
