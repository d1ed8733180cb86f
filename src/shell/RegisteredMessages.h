#pragma once
// The program-wide registered window messages. Each number comes from the one table of
// registered names at static initialisation, in the order of RegisteredMessageTable, so a
// second instance of the program gets the same numbers; afterwards they are only read.
// Every message but "KELMODOCUMENTPREVIEWCHANGED" serves as a command id.

#include "platform/WinTypes.h"

#include <span>

extern UINT g_nMsgPostCreateWindow;        // "KELMOPOSTCREATEWINDOW"
extern UINT g_nMsgMarkedTreeEntryChanged;  // "KELMOMARKEDTREEENTRYCHANGED"
extern UINT g_nMsgReturnPressed;           // "KELMOReturnPressed"
extern UINT g_nMsgSpacePressed;            // "KELMOSpacePressed"
extern UINT g_nMsgCtrlSpacePressed;        // "KELMOCtrlSpacePressed"
extern UINT g_nMsgDeletePressed;           // "KELMODeletePressed"
extern UINT g_nMsgSelectNext;              // "KELMOSELECTNEXT"
extern UINT g_nMsgSelectPrev;              // "KELMOSELECTPREV"
extern UINT g_nMsgDocumentPreviewChanged;  // "KELMODOCUMENTPREVIEWCHANGED", a window message of its own
extern UINT g_nMsgExpandItem;              // "KELMOExpandItem"
extern UINT g_nMsgColapseItem;             // "KELMOColapseItem"
extern UINT g_nMsgScrollLeft;              // "KELMOScrollLeft"
extern UINT g_nMsgModified;                // "KELMOMODIFIED"
extern UINT g_nMsgUpdateDocument;          // "KELMOUPDATEDOCUMENT"
extern UINT g_nMsgPlusPressed;             // "KELMOPLUSPRESSED"
extern UINT g_nMsgDocumentChanged;         // "KELMODOCUMENTCHANGED"

struct RegisteredMessage
{
    const wchar_t* name;
    UINT* pNumber;
};

// The 16 messages in the order of their registration.
std::span<const RegisteredMessage> RegisteredMessageTable();

// The start-up step that registers six of the names again in upper case into the same
// variables; names compare without regard to case, so no number changes.
void RegisterUpperCaseMessageNames();
