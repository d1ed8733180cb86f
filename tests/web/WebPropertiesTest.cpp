// The web records' fields by name, as reports, exports and templates read them, and
// their placeholders.
#include "WebTestSupport.h"

namespace
{
using WebPropertiesTest = WebTest;

TEST_F(WebPropertiesTest, AUserAnswersItsFieldsTheCachedNameAndTheVersionsByExactName)
{
    // Takes ownership of the user NewAnna returns, which belongs to no folder here.
    std::unique_ptr<CWebUser> pUser(NewAnna());
    const struct
    {
        const wchar_t* name;
        const wchar_t* text;
    } cases[] = {
        {L"Nachname", L"Müller"},
        {L"Anmeldename", L"amueller"},
        {L"Automatisch ausloggen", L"0:30"},
        {L"Automatisch_ausloggen", L""},
        {L"Ist Andminstrator", L"1"},
        {L"Ist_Andminstrator", L""},
        {L"CurrentSelectStr", L""},
        {L"StoreVersion_WebUser", L"1"},
        {L"nachname", L""},
    };
    // An unknown name gives the same empty text as an empty field, so the result does not tell
    // them apart. Case and blanks count: "nachname" and "Automatisch_ausloggen" find nothing.
    for (const auto& c : cases)
        EXPECT_EQ(pUser->GetFieldText(c.name), CString(c.text)) << ToUTF8(c.name);
}

TEST_F(WebPropertiesTest, TheFlagIsSetByTheYesWordsAndNamesWithUnderscoresAreUnknown)
{
    // One user goes through all the rows, so their order matters: a refused name must leave the
    // flag of the row before. "Ist_Andminstrator" leaves it at 0 after "x", and "Unbekannt" leaves
    // it at 1 after "1".
    CWebUser user;
    const struct
    {
        const wchar_t* name;
        const wchar_t* value;
        int answer;
        int flag;
    } cases[] = {
        {L"Ist Andminstrator", L"ja", 1, 1},    {L"Ist Andminstrator", L"nein", 1, 0},
        {L"Ist Andminstrator", L"YES", 1, 1},   {L"Ist Andminstrator", L"x", 1, 0},
        {L"Ist_Andminstrator", L"1", 0, 0},     {L"DataNoteId", L"5", 0, 0},
        {L"Ist Andminstrator", L"1", 1, 1},     {L"Unbekannt", L"1", 0, 1},
    };
    for (const auto& c : cases)
    {
        // The answer tells whether the name is known, not whether the value made sense: "x" is
        // answered with 1 and clears the flag.
        EXPECT_EQ(user.SetFieldText(c.name, c.value), c.answer) << ToUTF8(c.name) << " " << ToUTF8(c.value);
        EXPECT_EQ(user.GetIstAdministrator(), c.flag) << ToUTF8(c.name) << " " << ToUTF8(c.value);
    }
    EXPECT_EQ(user.SetFieldText(L"CurrentSelectStr", L"alt"), 1);
    EXPECT_EQ(user.GetFieldText(L"CurrentSelectStr"), CString(L"alt"));
}

TEST_F(WebPropertiesTest, ASessionReadsAndWritesItsLastAccessInTheUserLocale)
{
    CWebSession session;
    EXPECT_EQ(session.GetFieldText(L"LetzterZugriff"), CString());
    EXPECT_EQ(session.SetFieldText(L"LetzterZugriff", L"24.12.2024 08:05:09"), 1);
    EXPECT_EQ(session.GetLetzterZugriff(), COleDateTime(2024, 12, 24, 8, 5, 9));
    EXPECT_EQ(session.GetFieldText(L"LetzterZugriff"), CString(L"24.12.2024 08:05:09"));
    // Text that is no date is still answered with 1, but it replaces the former date with an
    // invalid one.
    EXPECT_EQ(session.SetFieldText(L"LetzterZugriff", L"irgendwann"), 1);
    EXPECT_EQ(session.GetLetzterZugriff().GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(session.SetFieldText(L"LastTempFilename", L"/tmp/a"), 1);
    EXPECT_EQ(session.GetFieldText(L"LastTempFilename"), CString(L"/tmp/a"));
    EXPECT_EQ(session.SetFieldText(L"DataNoteId", L"3"), 0);
}

TEST_F(WebPropertiesTest, PlaceholdersGiveTheFieldsAndTheVersions)
{
    std::unique_ptr<CSessionServer> pServer = NewSampleServer();
    // A name the record does not know stays in the text with its brackets, as "[Nachname]" does on
    // the server. A known but empty field is replaced by nothing, so the session's text ends in
    // the blank before "[LastTempFilename]".
    const struct
    {
        CTreeEntry* record;
        const wchar_t* text;
        const wchar_t* replaced;
    } cases[] = {
        {pServer.get(), L"[Name] [CurrentVersion_SessionServer]/[StoreVersion_SessionServer] [Nachname]",
         L"Zentrale 0/1 [Nachname]"},
        {At<CWebUsers>(pServer->WebUsersList(), 0), L"[Name]:[StoreVersion_WebUsers]", L"Team:1"},
        {At<CWebUser>(At<CWebUsers>(pServer->WebUsersList(), 0)->UserList(), 0),
         L"[Vorname] [Nachname] [Ist Andminstrator] [Automatisch ausloggen] [CurrentVersion_WebUser] "
         L"[CurrentSelectStr]",
         L"Anna Müller 1 0:30 0 amueller"},
        {At<CWebSession>(At<CWebSessions>(pServer->WebSessionsList(), 0)->SessionList(), 0),
         L"[Dokument] [LetzterZugriff] [StoreVersion_WebSession] [LastTempFilename]",
         L"Rechnung.pdf 01.03.2024 12:30:00 1 "},
    };
    for (const auto& c : cases)
    {
        ASSERT_NE(c.record, nullptr);
        // ReplacePlaceholders changes the string in place, so each row works on a copy of its
        // literal.
        CString text = c.text;
        c.record->ReplacePlaceholders(text);
        EXPECT_EQ(text, CString(c.replaced));
    }
}
} // namespace
