#pragma once
// While a record's clipboard text is written, records may leave out what must not leave
// the program through the clipboard or a drag (the web records' secrets). The scope is
// open for the length of BuildClipboardXml; scopes nest.

class ClipboardXmlScope
{
public:
    ClipboardXmlScope();
    ~ClipboardXmlScope();
    ClipboardXmlScope(const ClipboardXmlScope&) = delete;
    ClipboardXmlScope& operator=(const ClipboardXmlScope&) = delete;
};

// True while a scope is open on this thread.
bool WritingClipboardXml();
