#pragma once
// Every setting of an options object, read through its getters, and a change of every
// setting away from its default through the setters.

#include "options/Options.h"

#include <string>
#include <vector>

// "Key=value" for each of the 49 settings, in member order.
std::vector<std::string> ListSettings(const COptions& options);

void ChangeEverySetting(COptions& options);
