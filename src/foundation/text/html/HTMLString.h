#pragma once
// An HTML text built element by element: the text built so far is the string itself,
// so every CString operation applies to it.

#include "platform/CString.h"

class CHTMLString : public CString
{
public:
    CHTMLString() = default;
    using CString::operator=;
    virtual ~CHTMLString() = default;

    // Plain text written as HTML text: "&", "<" and ">" and the accented letters of the
    // entity table as entities; quotes and CR LF line ends only when asked. The builder's
    // own text is neither read nor changed.
    virtual CString HTMLStr(CString text, BOOL quotes, BOOL lineEnds) const;

    // Appends the whole element and a line feed. Content and attributes are HTML
    // already and are taken as given.
    void Add(const CString& tag, const CString& content, const CString& attributes);
    // Appends only the opening tag.
    void Begin(const CString& tag, const CString& attributes);
};
