/*
 * Fills the program's window message numbers from a constant table that pairs each name with its
 * variable. The first registration runs during static initialisation, a second one for upper-case
 * spellings when RegisterUpperCaseMessageNames is called. Initialisers in other source files have
 * no fixed order against this one and may still read 0.
 */
#include "shell/RegisteredMessages.h"

#include "platform/RegisteredNames.h"

UINT g_nMsgPostCreateWindow = 0;
UINT g_nMsgMarkedTreeEntryChanged = 0;
UINT g_nMsgReturnPressed = 0;
UINT g_nMsgSpacePressed = 0;
UINT g_nMsgCtrlSpacePressed = 0;
UINT g_nMsgDeletePressed = 0;
UINT g_nMsgSelectNext = 0;
UINT g_nMsgSelectPrev = 0;
UINT g_nMsgDocumentPreviewChanged = 0;
UINT g_nMsgExpandItem = 0;
UINT g_nMsgColapseItem = 0;
UINT g_nMsgScrollLeft = 0;
UINT g_nMsgModified = 0;
UINT g_nMsgUpdateDocument = 0;
UINT g_nMsgPlusPressed = 0;
UINT g_nMsgDocumentChanged = 0;

namespace
{
// A new message needs a variable, its extern declaration and an entry here; without the entry its
// number stays 0.
constexpr RegisteredMessage messages[] = {
    {L"KELMOPOSTCREATEWINDOW", &g_nMsgPostCreateWindow},
    {L"KELMOMARKEDTREEENTRYCHANGED", &g_nMsgMarkedTreeEntryChanged},
    {L"KELMOReturnPressed", &g_nMsgReturnPressed},
    {L"KELMOSpacePressed", &g_nMsgSpacePressed},
    {L"KELMOCtrlSpacePressed", &g_nMsgCtrlSpacePressed},
    {L"KELMODeletePressed", &g_nMsgDeletePressed},
    {L"KELMOSELECTNEXT", &g_nMsgSelectNext},
    {L"KELMOSELECTPREV", &g_nMsgSelectPrev},
    {L"KELMODOCUMENTPREVIEWCHANGED", &g_nMsgDocumentPreviewChanged},
    {L"KELMOExpandItem", &g_nMsgExpandItem},
    {L"KELMOColapseItem", &g_nMsgColapseItem},
    {L"KELMOScrollLeft", &g_nMsgScrollLeft},
    {L"KELMOMODIFIED", &g_nMsgModified},
    {L"KELMOUPDATEDOCUMENT", &g_nMsgUpdateDocument},
    {L"KELMOPLUSPRESSED", &g_nMsgPlusPressed},
    {L"KELMODOCUMENTCHANGED", &g_nMsgDocumentChanged},
};

// The first three names are spelled exactly as above; the last three differ only in case, such as
// "KELMORETURNPRESSED" for "KELMOReturnPressed". They write to the same variables, which relies on
// both spellings getting one number.
constexpr RegisteredMessage upperCaseSpellings[] = {
    {L"KELMOMARKEDTREEENTRYCHANGED", &g_nMsgMarkedTreeEntryChanged},
    {L"KELMOSELECTPREV", &g_nMsgSelectPrev},
    {L"KELMOSELECTNEXT", &g_nMsgSelectNext},
    {L"KELMORETURNPRESSED", &g_nMsgReturnPressed},
    {L"KELMOCTRLSPACEPRESSED", &g_nMsgCtrlSpacePressed},
    {L"KELMOSPACEPRESSED", &g_nMsgSpacePressed},
};

void Register(std::span<const RegisteredMessage> table)
{
    for (const RegisteredMessage& message : table)
        *message.pNumber = RegisterWindowMessageW(message.name);
}

// The variables are filled before main, from this one file, in the order of the table.
const bool g_bMessagesRegistered = (Register(messages), true);
} // namespace

std::span<const RegisteredMessage> RegisteredMessageTable()
{
    return messages;
}

void RegisterUpperCaseMessageNames()
{
    Register(upperCaseSpellings);
}
