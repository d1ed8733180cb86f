#pragma once
// The text that the rebuild and replace operations give in place of a result when the
// engine fails.

#include "platform/CString.h"

#include <regex>

CString RegExErrorText(const std::regex_error& error);
