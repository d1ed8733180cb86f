// The password of a web user and the id of a web session stay in the project file and the
// record XML as typed, and nowhere else: placeholders and properties mask them, and the
// clipboard carries a token that only this process can turn back into them.
#include "WebTestSupport.h"

#include "../platform/MemoryOleClipboard.h"

#include "web/WebPaste.h"

#include <regex>

namespace
{
using WebSecretsTest = WebProjectTest;

// Follows two secrets, the password "geheim" of user 0 and the id "s-123" of session 0, through
// masked text, clipboard XML, record XML and a paste. The fixture builds a new project for each
// test, so the records that one test changes or adds do not reach the next. Copy and Paste run as
// a pair on an in-memory clipboard, while the last test hands XML text straight to the paste code.
// Utf8 makes that XML searchable and printable in a failure.
std::string Utf8(const CString& text)
{
    return ToUTF8(text);
}

TEST_F(WebSecretsTest, PlaceholdersAndPropertiesShowTheSecretsMasked)
{
    CWebUser* pAnna = User(0);
    CWebSession* pSession = Session(0);
    const struct
    {
        CTreeEntry* record;
        const wchar_t* placeholders;
        const wchar_t* replaced;
        const wchar_t* property;
    } cases[] = {
        {pAnna, L"[Anmeldename]:[Passwort]", L"amueller:********", L"Passwort"},
        {pSession, L"[Benutzer]:[Sessionkennung]", L"amueller:********", L"Sessionkennung"},
    };
    for (const auto& c : cases)
    {
        // ReplacePlaceholders rewrites its argument in place, so each case works on its own copy.
        // "geheim" has six characters and "s-123" five, yet both come out as eight asterisks: the
        // mask does not give away the length.
        CString text = c.placeholders;
        c.record->ReplacePlaceholders(text);
        EXPECT_EQ(text, CString(c.replaced));
        EXPECT_EQ(c.record->GetFieldText(c.property), CString(MaskedSecretText));
        // An empty secret reads back as empty text, not as the mask, so a reader can tell a record
        // without a secret from one that has it.
        EXPECT_EQ(c.record->SetFieldText(c.property, L""), 1);
        EXPECT_EQ(c.record->GetFieldText(c.property), CString());
        EXPECT_EQ(c.record->SetFieldText(c.property, L"neu"), 1);
        EXPECT_EQ(c.record->GetFieldText(c.property), CString(MaskedSecretText));
    }
    // The property only ever answered with the mask here, so the getters have to show that "neu"
    // itself was stored.
    EXPECT_EQ(pAnna->GetPasswort(), CString(L"neu"));
    EXPECT_EQ(pSession->GetSessionkennung(), CString(L"neu"));
}

TEST_F(WebSecretsTest, TheClipboardTextNamesTheSecretByATokenOnly)
{
    const std::regex token("SecretRef=\"[0-9a-f]{32}\"");
    const std::string user = Utf8(User(0)->BuildClipboardXml());
    // Both the element name and the value must be absent; an empty Passwort element would fail as
    // well.
    EXPECT_EQ(user.find("Passwort"), std::string::npos) << user;
    EXPECT_EQ(user.find("geheim"), std::string::npos) << user;
    EXPECT_TRUE(std::regex_search(user, token)) << user;
    const std::string session = Utf8(Session(0)->BuildClipboardXml());
    EXPECT_EQ(session.find("Sessionkennung"), std::string::npos) << session;
    EXPECT_EQ(session.find("s-123"), std::string::npos) << session;
    EXPECT_TRUE(std::regex_search(session, token)) << session;
    // A user without password has nothing to name.
    EXPECT_EQ(Utf8(User(1)->BuildClipboardXml()).find("SecretRef"), std::string::npos);
    // The record XML keeps the secrets as typed.
    EXPECT_NE(PrintedElement(*User(0), L"WebUser", true).find("<Passwort>geheim</Passwort>"), std::string::npos);
}

TEST_F(WebSecretsTest, APasteInThisProcessGetsTheSecretsBack)
{
    CMemoryOleClipboard clipboard;
    User(0)->Copy();
    User(1)->Paste();
    ASSERT_EQ(Count(m_pUsers->UserList()), 3);
    EXPECT_EQ(User(2)->GetAnmeldename(), CString(L"amueller"));
    EXPECT_EQ(User(2)->GetPasswort(), CString(L"geheim"));
    Session(0)->Copy();
    // The copy lands directly behind the record it is pasted on: index 1, where "s-456" stood
    // before.
    Session(0)->Paste();
    ASSERT_EQ(Count(m_pSessions->SessionList()), 3);
    EXPECT_EQ(Session(1)->GetSessionkennung(), CString(L"s-123"));
    EXPECT_EQ(Session(1)->GetDokument(), CString(L"Rechnung.pdf"));
}

TEST_F(WebSecretsTest, ATextFromElsewhereHasNoSecretUnlessItSpellsItOut)
{
    // The first token is well formed but was not handed out by a Copy in this test, so the user is
    // still created, with an empty password.
    const struct
    {
        const char* xml;
        const wchar_t* password;
    } cases[] = {
        {"<Root><WebUser SecretRef=\"0123456789abcdef0123456789abcdef\"><Anmeldename>x</Anmeldename></WebUser></Root>",
         L""},
        {"<Root><WebUser><Anmeldename>x</Anmeldename><Passwort>offen</Passwort></WebUser></Root>", L"offen"},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<CTreeEntry> pRecord(WebPaste<CWebUser>::CreateFromXmlText(FromUTF8(c.xml), nullptr));
        auto* pUser = DYNAMIC_DOWNCAST(CWebUser, pRecord.get());
        ASSERT_NE(pUser, nullptr) << c.xml;
        EXPECT_EQ(pUser->GetAnmeldename(), CString(L"x"));
        EXPECT_EQ(pUser->GetPasswort(), CString(c.password)) << c.xml;
    }
}
} // namespace
