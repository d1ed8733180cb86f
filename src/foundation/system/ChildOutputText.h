#pragma once
// What a child process writes, as text: strict UTF-8 when the bytes are UTF-8, else
// Windows-1252, so output of older programs keeps its umlauts.

#include "platform/CString.h"

#include <string>

CString DecodeChildOutput(const std::string& bytes);
