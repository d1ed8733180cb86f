#pragma once
// The byte rules of the model server's bodies: UTF-8 out of and back into wide text,
// and the reading of a reply. A reply counts only as one whole JSON text read by the
// strict reader, so a body cut inside a string or before its closing brace is no
// answer, whatever length the server announced.

#include "platform/CString.h"
#include "shell/ConfigJsonValue.h"

#include <string>

// An empty text gives no bytes.
std::string WideToUtf8(const CString& text);
// Strict UTF-8, else Windows-1252 byte by byte.
CString Utf8ToWide(const std::string& bytes);

// The body as one JSON value with nothing but white space after it; false for a text
// that stops early or is no JSON at all.
bool ParseJsonReply(const std::string& body, ConfigJsonValue& root);
// The UTF-8 text of the first member of that name when the value is an object and the
// member a string; empty otherwise.
std::string JsonStringMember(const ConfigJsonValue& object, const char* name);
