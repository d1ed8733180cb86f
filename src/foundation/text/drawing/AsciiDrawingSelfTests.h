#pragma once
// Built-in self-test of the character drawing; it answers alone, without a message.

#include "foundation/text/selftest/SelfTest.h"

class CTest_AsciiDrawing : public CSelfTest
{
public:
    BOOL Test();
};
