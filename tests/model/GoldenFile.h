#pragma once
// The bytes of a golden file under tests/data/model/.

#include "platform/WinTypes.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline std::vector<BYTE> ReadGoldenFile(const char* name)
{
    std::ifstream in(std::string(ORVA_TEST_DATA) + "/model/" + name, std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
