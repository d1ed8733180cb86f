#pragma once
// Patterns with numbered markers "%1" … "%7". Every marker is filled in one pass over
// the pattern: inserted texts are never scanned again and never read as format codes,
// so file names and recognised texts cannot rewrite a message or a command line.

#include "platform/CString.h"

// "%1" to "%7" replaced by the texts; "%8", "%9" and every other percent sign stay.
CString FormatStr(CString pattern, CString text1, CString text2 = CString(), CString text3 = CString(),
                  CString text4 = CString(), CString text5 = CString(), CString text6 = CString(),
                  CString text7 = CString());
// Only "%1" (and "%2") are markers here. With format set, a doubled percent sign of
// the pattern becomes one.
CString FormatStr1(CString pattern, CString text1, bool format);
CString FormatStr2(CString pattern, CString text1, CString text2, bool format);
