#pragma once
// The texts of the office automation scripts that make a viewing copy. No script host
// exists on this system, so the texts are only built, never run; the viewing copy of
// those files comes from LibreOffice instead.

#include "platform/CString.h"

// The office application's script ("Word"); lines end with "\r\n".
CString ConvertWithOfficeApp(const CString& source, const CString& application, const CString& extensionKey,
                             const CString& targetKey);
// Lines end with "\r\n".
CString ConvertWithExcel(const CString& source, const CString& extensionKey, const CString& targetKey);
// Mail to word-processor document to PDF; lines end with "\n".
CString ConvertMailWithOutlook(const CString& source);
