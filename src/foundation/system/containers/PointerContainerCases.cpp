/*
 * Hands out fixed inputs and expected results as a reference or as spans over static arrays, which
 * stay valid for the whole run.
 */
#include "foundation/system/containers/PointerContainerCases.h"

namespace
{
// The last value equals the third because 10 and 20 are removed before summing, leaving 30.
const UniqueTypedArrayValues kTypedArray = {10, 20, 30, 40, 30};
const int kNumbers[] = {1, 2, 3, 4};
const int kAfterInsert[] = {1, 4, 2, 3};
const int kAfterRemove[] = {1, 2, 3};
} // namespace

const UniqueTypedArrayValues& UniqueTypedArrayCase()
{
    return kTypedArray;
}
std::span<const int> UniqueNumbers()
{
    return kNumbers;
}
std::span<const int> UniqueSequenceAfterInsert()
{
    return kAfterInsert;
}
std::span<const int> UniqueSequenceAfterRemove()
{
    return kAfterRemove;
}
int UniqueSum()
{
    return 10;
}
