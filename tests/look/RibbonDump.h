#pragma once
// The ribbon model written out one element a line in build order, in the current
// language: category|panel|kind|id|small/large image|label|tooltip|description. The
// application menu's lines carry the application button's text as their category; a tab
// in a label is written as \t.

#include "look/RibbonModel.h"

#include <string>

std::string DumpRibbonModel(const RibbonModel& model);
