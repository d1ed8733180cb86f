#pragma once
// The version rule of archived values and records: a version the reader has no
// layout for fails the load instead of leaving a half-read object behind.

#include "platform/Archive.h"

// Throws the archive's bad-schema exception.
[[noreturn]] void ThrowUnknownArchiveVersion(const CArchive& ar);
