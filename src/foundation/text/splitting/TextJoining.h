#pragma once
// Gluing small display texts together; an empty text stays empty.

#include "platform/CString.h"

CString AddBlank(CString text);
CString PrefixIfNotEmpty(CString text, CString prefix);
