/*
 * Puts the error's text, read as UTF-8, under a fixed German sentence.
 */
#include "shell/CommandFailure.h"

#include "platform/MessageBox.h"

void ReportCommandFailure(const std::system_error& error)
{
    AfxMessageBox(L"Der Befehl konnte nicht ausgeführt werden:\n" + FromUTF8(error.what()),
                  MB_OK | MB_ICONERROR);
}
