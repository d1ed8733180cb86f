/*
 * Runs the conversion cases through HTMLToPlainTxt and BezeichnerStr and stops at the first
 * difference. A plain-text mismatch is shown in a message box, while an identifier mismatch only
 * gives FALSE.
 */
#include "foundation/text/html/HtmlTextSelfTests.h"

#include "foundation/text/html/HtmlTexts.h"
#include "foundation/text/html/IdentifierTexts.h"
#include "platform/MessageBox.h"

BOOL CheckHTMLToPlainTxtCases(std::span<const TextConversionCase> cases)
{
    for (const TextConversionCase& c : cases)
    {
        // Kept in a variable so that the message shows the very text that was compared, without a
        // second conversion.
        const CString received = HTMLToPlainTxt(c.input);
        if (received == c.expected)
            continue;
        CString message;
        message.Format(L"Test fehlgeschlagen.\nEingabe: %s\nErwartete Ausgabe: %s\nErhaltene Ausgabe: %s", c.input,
                       c.expected, received.GetString());
        AfxMessageBox(message, MB_OK);
        return FALSE;
    }
    return TRUE;
}

BOOL CTest_HTMLToPlainTxt::Test()
{
    return CheckHTMLToPlainTxtCases(HTMLToPlainTxtCases());
}

BOOL CTest_Test_BezeichnerStr::Test()
{
    for (const TextConversionCase& c : BezeichnerStrCases())
        if (BezeichnerStr(c.input) != c.expected)
            return FALSE;
    return TRUE;
}
