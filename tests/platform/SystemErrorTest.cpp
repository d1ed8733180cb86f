// The system's reasons come in the user's language, as the session names it, whether or
// not the process has taken its own locale from the environment (the test programs never
// do, and the program does so only once its toolkit starts).
#include "platform/SystemError.h"

#include "support/core/ScopedUserLanguage.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>

namespace
{
struct ReasonCase
{
    int error;
    const wchar_t* german;
};

TEST(SystemErrorText, TheCommonReasonsAreGermanUnderAGermanSession)
{
    ASSERT_STREQ(std::setlocale(LC_MESSAGES, nullptr), "C") << "the process locale must not decide";
    const CScopedUserLanguage german("de_DE.UTF-8");
    const ReasonCase cases[] = {
        {ENAMETOOLONG, L"Der Dateiname ist zu lang"},
        {ENOSPC, L"Auf dem Gerät ist kein Speicherplatz mehr verfügbar"},
        {EACCES, L"Keine Berechtigung"},
        // Reported as a denied access, like EACCES.
        {EPERM, L"Keine Berechtigung"},
        {ENOENT, L"Datei oder Verzeichnis nicht gefunden"},
        {EROFS, L"Das Dateisystem ist nur lesbar"},
        {ENOTDIR, L"Ist kein Verzeichnis"},
        {EEXIST, L"Die Datei existiert bereits"},
        {EIO, L"Eingabe-/Ausgabefehler"},
        {ENOTEMPTY, L"Das Verzeichnis ist nicht leer"},
        {0, L"Erfolg"},
    };
    for (const ReasonCase& c : cases)
        EXPECT_EQ(SystemErrorText(WindowsErrorFromErrno(c.error)), CString(c.german)) << c.error;
    EXPECT_STREQ(std::setlocale(LC_MESSAGES, nullptr), "C") << "the process locale stays as it was";
}

TEST(SystemErrorText, FollowsTheSessionsLanguageAndKeepsTheCLibrarysTextWithoutOne)
{
    {
        const CScopedUserLanguage plain("C");
        EXPECT_EQ(SystemErrorText(WindowsErrorFromErrno(ENAMETOOLONG)), CString(L"File name too long"));
    }
    {
        // A locale that is not installed leaves the C library's own text.
        const CScopedUserLanguage missing("xx_YY.UTF-8");
        EXPECT_EQ(SystemErrorText(WindowsErrorFromErrno(ENOSPC)), CString(L"No space left on device"));
    }
}

TEST(WindowsErrorFromErrno, AnInputOutputErrorIsNoDeniedAccess)
{
    EXPECT_EQ(WindowsErrorFromErrno(EIO), static_cast<DWORD>(ERROR_IO_DEVICE));
    EXPECT_EQ(WindowsErrorFromErrno(EACCES), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_NE(SystemErrorText(WindowsErrorFromErrno(EIO)), SystemErrorText(ERROR_ACCESS_DENIED));
}
} // namespace
