/*
 * Pins the table of registered window messages: the spelling of the names, the consecutive numbers
 * they hold before main, and the lookup that ignores case. The tests read each number through the
 * table's pNumber and use RegisterWindowMessageW as a lookup, since a known name gets its old
 * number back.
 */
#include "shell/RegisteredMessages.h"

#include "platform/RegisteredNames.h"

#include <gtest/gtest.h>

#include <set>

TEST(RegisteredMessages, TheSixteenNamesAsTheProgramSpellsThem)
{
    const std::vector<CString> expected = {
        L"KELMOPOSTCREATEWINDOW", L"KELMOMARKEDTREEENTRYCHANGED", L"KELMOReturnPressed", L"KELMOSpacePressed",
        L"KELMOCtrlSpacePressed", L"KELMODeletePressed",          L"KELMOSELECTNEXT",    L"KELMOSELECTPREV",
        L"KELMODOCUMENTPREVIEWCHANGED", L"KELMOExpandItem",       L"KELMOColapseItem",   L"KELMOScrollLeft",
        L"KELMOMODIFIED", L"KELMOUPDATEDOCUMENT",                 L"KELMOPLUSPRESSED",   L"KELMODOCUMENTCHANGED",
    };
    std::vector<CString> names;
    for (const RegisteredMessage& message : RegisteredMessageTable())
        names.push_back(message.name);
    EXPECT_EQ(names, expected);
}

TEST(RegisteredMessages, AreDistinctRegisteredNumbersInTableOrderBeforeMain)
{
    std::set<UINT> numbers;
    // Zero stands for "no row yet", so the first number is not compared with a predecessor.
    UINT previous = 0;
    for (const RegisteredMessage& message : RegisteredMessageTable())
    {
        const UINT number = *message.pNumber;
        // Registered messages lie from 0xC000 to 0xFFFF; a failed registration would leave 0 and
        // be caught here.
        EXPECT_GE(number, 0xC000u) << ToUTF8(message.name);
        EXPECT_LE(number, 0xFFFFu) << ToUTF8(message.name);
        // One file registers them one after the other, so nothing comes between them.
        if (previous != 0)
        {
            EXPECT_EQ(number, previous + 1) << ToUTF8(message.name);
        }
        previous = number;
        numbers.insert(number);
    }
    EXPECT_EQ(numbers.size(), RegisteredMessageTable().size());
}

TEST(RegisteredMessages, AnySpellingOfANameFindsItsNumber)
{
    EXPECT_EQ(RegisterWindowMessageW(L"KELMORETURNPRESSED"), g_nMsgReturnPressed);
    EXPECT_EQ(RegisterWindowMessageW(L"KELMOReturnPressed"), g_nMsgReturnPressed);
    for (const RegisteredMessage& message : RegisteredMessageTable())
    {
        // MakeUpper and MakeLower change the string in place, so each gets its own copy.
        CString upper(message.name);
        CString lower(message.name);
        EXPECT_EQ(RegisterWindowMessageW(upper.MakeUpper()), *message.pNumber);
        EXPECT_EQ(RegisterWindowMessageW(lower.MakeLower()), *message.pNumber);
        // Asked after the other two spellings were registered: the first spelling stays the
        // registered one.
        EXPECT_EQ(GetRegisteredName(*message.pNumber), CString(message.name));
    }
}

TEST(RegisteredMessages, RegisteringTheUpperCaseSpellingsChangesNoNumber)
{
    // The numbers are copied, because pNumber leads to the live variables and would show a changed
    // number on both sides of the comparison.
    std::vector<UINT> before;
    for (const RegisteredMessage& message : RegisteredMessageTable())
        before.push_back(*message.pNumber);
    RegisterUpperCaseMessageNames();
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(*RegisteredMessageTable()[i].pNumber, before[i]) << ToUTF8(RegisteredMessageTable()[i].name);
}
