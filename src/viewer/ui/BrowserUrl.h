#pragma once
// The address the browser is given for a text: a local path (beginning with "/") becomes a
// "file://" URL with its special characters escaped; anything else (a web address) is taken
// as it is.

#include "platform/CString.h"

CString BrowserUrlOf(const CString& address);
// Whether the URL names a local file, whose page runs no scripts.
bool IsLocalFileUrl(const CString& url);
