#pragma once
// The dialogs in which the user picks a file to write or to read. The wx file dialog answers unless
// another picker is installed, as tests install a scripted one.

#include "platform/CString.h"

class wxWindow;

class IFilePicker
{
public:
    virtual ~IFilePicker() = default;
    // TRUE with the chosen full path of a file to write when the user confirmed. The filter
    // is in the framework's form "Text (*.txt)|*.txt|Alle (*.*)|*.*||"; a name that does
    // not exist yet may be typed. A typed name without extension gets the chosen filter
    // entry's, and a file that exists is answered only when the user agreed to replace it.
    virtual BOOL PickSaveFile(const CString& initialName, const CString& filter, CString& chosenPath) = 0;
    // The same for a file that exists, to be read; no read-only check box.
    virtual BOOL PickOpenFile(const CString& filter, CString& chosenPath) = 0;
    // The save dialog for a path that goes into an edit and is not written, as a program
    // to run: any name may be typed, nothing is asked and nothing put on the name.
    virtual BOOL PickPathForEdit(const CString& initialName, const CString& filter, CString& chosenPath)
    {
        return PickSaveFile(initialName, filter, chosenPath);
    }
};

// Installs a picker that outlives its use; null puts the wx file dialog back.
void SetFilePicker(IFilePicker* picker);
IFilePicker& GetFilePicker();

// The filter in wx's form: the same pairs without the closing "||".
CString WxWildcardFromFilter(const CString& filter);

// Lets the user pick a file, starting from the edit's text (none without an edit). The
// chosen path goes into the edit and is answered; a cancelled pick answers the empty
// text and leaves the edit as it is.
CString BrowseFileIntoEdit(wxWindow* pEdit, const CString& filter);
