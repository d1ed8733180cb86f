/*
 * Runs the conversions on fixed cases; a test answers FALSE at its first mismatch, and only the
 * URL test also shows a message.
 */
#include "foundation/text/encodings/CodePageSelfTests.h"

#include "foundation/text/encodings/CodePageCases.h"
#include "foundation/text/encodings/CodePageConversions.h"
#include "foundation/text/encodings/UrlEncoding.h"
#include "platform/MessageBox.h"

#include <cwchar>
#include <memory>
#include <string>

BOOL CTest_StrToHTTP::Test()
{
    // Counts from 0, so the message names the position in the case list.
    int index = 0;
    for (const UrlEncodingCase& c : StrToHTTPCases())
    {
        const CString received = StrToHTTP(c.text);
        if (received != c.expected)
        {
            CString message;
            message.Format(L"Testfall %d fehlgeschlagen: Erwartet %s, Erhalten %s", index, c.expected, received.GetString());
            AfxMessageBox(message, MB_OK);
            return FALSE;
        }
        ++index;
    }
    return TRUE;
}

BOOL CTest_ConvertMultiByteToUTF8::Test()
{
    // A refused decoding gives an empty string, which differs from every text but an empty one.
    for (const char* ansi : AnsiRoundTripTexts())
        if (ToStdString(ConvertUTF8ToUnicode(ConvertMultiByteToUTF8(ansi))) != ansi)
            return FALSE;
    return TRUE;
}

BOOL CTest_ConvertUTF8ToUnicode::Test()
{
    // Comparing with a stated wide text also catches errors that would cancel out in a round trip.
    for (const AnsiToWideCase& c : AnsiThroughUtf8Cases())
        if (ConvertUTF8ToUnicode(ConvertMultiByteToUTF8(c.ansi)) != c.wide)
            return FALSE;
    return TRUE;
}

BOOL CTest_Unicode::Test()
{
    const CString text = kUnicodeRoundTripText;
    if (ConvertUTF8ToUnicode(ConvertUnicodeToUTF8(text)) != text)
        return FALSE;
    return ConvertUnicodeToUTF8(FromStdString("\xE4")) == "\xC3\xA4";
}

BOOL CTest_Utf8::Test()
{
    const CString text = kUmlautCopyText;
    if (text.GetLength() != 12)
        return FALSE;
    // Twelve characters and the closing NUL: without room for the NUL, the comparison below would
    // read past the copy.
    const auto copy = std::make_unique<wchar_t[]>(13);
    std::wcsncpy(copy.get(), text.GetString(), 13);
    return text == copy.get();
}
