#pragma once
// The application's profile: sections and values below the application key
// "HKEY_CURRENT_USER\Software\ORVA 1.9\orva" (the registry key, then the program's
// name) of the user's profile store. Every part of the program that keeps settings in
// the profile goes through these functions.

#include "platform/ProfileStore.h"

#include <vector>

// The key that holds the sections.
CString GetAppProfileKeyPath();

// The stored integer, or the default when the value is missing or not an integer.
UINT GetProfileInt(LPCTSTR section, LPCTSTR entry, int nDefault);
// The stored text, or the default (null: the empty text) when the value is missing or
// not a text.
CString GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR lpszDefault = nullptr);

// The stored bytes; FALSE, with the bytes untouched, when the value is missing or no
// byte block.
BOOL GetProfileBinary(LPCTSTR section, LPCTSTR entry, std::vector<BYTE>& bytes);

// Create the section when it is missing. TRUE when the value was stored.
BOOL WriteProfileInt(LPCTSTR section, LPCTSTR entry, int nValue);
BOOL WriteProfileBinary(LPCTSTR section, LPCTSTR entry, const std::vector<BYTE>& bytes);
// A null value deletes the value instead; TRUE when it is gone afterwards.
BOOL WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);

// While one lives, writes to the profile are kept and saved once when it ends, so that
// writing a whole section costs one save of the profile file.
class CAppProfileBatch
{
public:
    CAppProfileBatch();

private:
    CProfileStore::Batch m_batch;
};
