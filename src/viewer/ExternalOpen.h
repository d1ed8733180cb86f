#pragma once
// Opens a file in the program the desktop assigns to it ("xdg-open", not waited for).
// Tests install an opener of their own, so that nothing is started.

#include "platform/CString.h"

#include <functional>

using ExternalOpener = std::function<void(const CString& path)>;

void OpenFileExternally(const CString& path);
// An empty opener puts "xdg-open" back.
void SetExternalOpener(ExternalOpener opener);
