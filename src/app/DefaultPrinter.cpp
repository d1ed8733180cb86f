/*
 * Runs lpstat and cuts the printer's name out of its first line.
 */
#include "app/DefaultPrinter.h"

#include "options/RunAndCaptureFirstLine.h"

CString ParseDefaultPrinterLine(const CString& line)
{
    const CString prefix = L"system default destination: ";
    // "system default destination: Office" gives "Office"; a line with another beginning gives an
    // empty name.
    if (line.Left(prefix.GetLength()) != prefix)
        return CString();
    CString name = line.Mid(prefix.GetLength());
    name.Trim();
    return name;
}

CString FindDefaultPrinter()
{
    CString line;
    if (!RunAndCaptureFirstLine(L"lpstat", L"-d", line, 2000))
        return CString();
    return ParseDefaultPrinterLine(line);
}
