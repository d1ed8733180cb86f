#pragma once
// The profile section "Toolbar", where the tool bar configuration and the bars' docking
// places are kept. The frame hands the application's section to the readers and writers;
// where there is no application object it hands none, and they use their defaults and
// write nothing.

#include "platform/CString.h"

#include <functional>

class IToolbarProfile
{
public:
    virtual ~IToolbarProfile() = default;

    // The stored value, or the default when it is missing.
    virtual int GetInt(LPCTSTR entry, int nDefault) = 0;
    virtual CString GetString(LPCTSTR entry, LPCTSTR lpszDefault) = 0;
    virtual void WriteInt(LPCTSTR entry, int nValue) = 0;
    // A null value deletes the value; an empty text is stored as an empty text.
    virtual void WriteString(LPCTSTR entry, LPCTSTR value) = 0;
    // Runs the writes so that the profile is saved once, when they are done.
    virtual void WriteTogether(const std::function<void()>& writes) = 0;
};

// Section "Toolbar" of the application profile.
IToolbarProfile& GetAppToolbarProfile();
