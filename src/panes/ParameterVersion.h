#pragma once
// The one archive layout of the parameter values, version 1. Loading another version
// throws the bad-schema exception before any field is read, so the object keeps its
// values; under "NOUPDATE" the store version follows the version read, so a value
// written back keeps the layout it came in.

class CArchive;

constexpr int ParameterArchiveVersion = 1;

// Reads the version number; answers only for version 1.
void ReadParameterVersion(CArchive& ar, int& nStoreVersion);
