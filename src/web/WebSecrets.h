#pragma once
// The texts the web records keep off the clipboard (a user's password, a session's id).
// A copy names its text by a token of 32 hex digits from the system's random source;
// the process keeps token and text in memory until it exits, so that a paste in the
// same process gets the text back while a paste anywhere else, or after a restart,
// finds nothing. Nothing here is ever written to a file or the log.

#include "platform/CString.h"

#include <optional>

// The new token under which the text is kept; the empty text, keeping nothing, when the
// random source fails.
CString KeepWebSecret(const CString& secret);
// The text kept under the token; nothing for a token this process did not hand out.
std::optional<CString> FindWebSecret(const CString& token);

// The attribute that carries the token in the clipboard text.
inline constexpr wchar_t SecretRefAttribute[] = L"SecretRef";
