#pragma once
// Binary search in an ascending array of keys, compared by character codes without
// case folding; the key index keeps its keys this way.

#include "foundation/system/containers/IndexResult.h"
#include "platform/Arrays.h"

// The position before all keys not smaller than the key: a new key goes before the
// keys equal to it.
INT_PTR SortedKeyPosition(const CStringArray& keys, const CString& key);

// The first position whose key is not smaller than the key, over the present positions
// only (a key above all gives the last position; an empty array gives -1); match when
// the key there begins with the sought key, last at the end of the run of keys that do.
CIndexResult FindKeyPrefix(const CStringArray& keys, const CString& key);
