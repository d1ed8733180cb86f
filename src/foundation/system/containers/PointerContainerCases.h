#pragma once
// The cases of the pointer-keyed containers, shared by the built-in self-tests and the
// unit tests.

#include <span>

// The values of the objects held by the unique typed array: two added, one inserted at
// position 1, one added before DeleteAll.
struct UniqueTypedArrayValues
{
    int first;
    int second;
    int inserted;
    int deleted;
    int sumAfterRemovals; // the inserted one alone is left
};
const UniqueTypedArrayValues& UniqueTypedArrayCase();

// CUnique over pointers to these integers: the first three added (the first twice), the
// fourth inserted at position 1.
std::span<const int> UniqueNumbers();
// The sequence after the insertion, and after removing position 1 again.
std::span<const int> UniqueSequenceAfterInsert();
std::span<const int> UniqueSequenceAfterRemove();
// The sum of all four added again after Clear.
int UniqueSum();
