#pragma once
// The profile file: UTF-8, LF line ends, the first line "ORVA profile 1", then every key
// as a line "[path]" followed by its values, keys and values in case-blind order:
//   "name"=sz:"text"  "name"=expand_sz:"text"  "name"=dword:0000002a
//   "name"=binary:01,ff  and  "name"=hex(N):… (N in hexadecimal) for every other type.
// Names and texts escape \\, \", \n, \r and \t. A root key is written only when it
// holds values; every other key has its line, with or without values.

#include "platform/ProfileKeys.h"

#include <string>

std::string FormatProfileFile(const ProfileKeyMap& keys);

// Lines that cannot be read are skipped, and so are the values of a key line that
// names no root; a text without the first line gives the empty profile.
ProfileKeyMap ParseProfileFile(const std::string& content);
