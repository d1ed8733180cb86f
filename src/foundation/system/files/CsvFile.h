#pragma once
// A file of separated values, read whole when the object is built: its lines, and the
// fields of one current line at a time, separated by ";" unless the owner sets another
// separator before selecting a line.

#include "foundation/system/files/Filename.h"
#include "platform/Arrays.h"
#include "platform/Object.h"

#include <functional>

class CCsvFile : public CObject
{
public:
    // Reads the file in the user's code page, or UTF-16 or UTF-8 by their byte-order
    // marks. A file that cannot be read gives no lines.
    explicit CCsvFile(const CFilename& file);

    virtual CFilename GetFilename() const;
    // The lines already read stay.
    virtual void SetFilename(const CFilename& file);

    int GetLineCount() const;
    // Makes line n the current line; a line that does not exist has no fields.
    void SelectLine(int n);
    // Field i of the current line; the empty text when there is none.
    CString GetField(int i) const;
    void ForEachField(const std::function<void(int index, const CString& field)>& function) const;
    // One ASCII character.
    void SetSeparator(char separator) { m_Separator = separator; }

private:
    CFilename m_Filename;
    CStringArray m_Fields;
    int m_nLine = 0;
    CStringArray m_Lines;
    char m_Separator = ';';
};
