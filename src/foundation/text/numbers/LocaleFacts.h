#pragma once
// The one place that knows the user's locale conventions: number separators, the
// short-date picture and the week rules. Read once per process from the environment;
// tests replace them with a scoped override.

#include "platform/CString.h"

struct CLocaleFacts
{
    CString name;              // "de-DE"
    CString decimalSeparator;  // ","
    CString groupSeparator;    // "."
    CString shortDatePicture;  // "dd.MM.yyyy"
    int firstWeekday = 0;      // 0 = Monday … 6 = Sunday
    int firstWeekRule = 0;     // 0 = week of 1 January, 1 = first full week, 2 = first week of four days
};

// The facts in force: the innermost override, else those of the process.
CLocaleFacts GetLocaleFacts();

// Built-in facts of "de-DE", "en-US" and "en-GB"; FALSE for any other name.
BOOL FindBuiltInLocaleFacts(const CString& name, CLocaleFacts& facts);

// The facts for the environment values LC_ALL and LANG (either may be null or empty).
// "C", "POSIX", nothing set, or a locale that is neither built in nor installed give
// the en-US facts.
CLocaleFacts ReadLocaleFacts(const char* lcAll, const char* lang);

// The facts of an installed locale as libc describes it; FALSE when it is not installed.
BOOL ReadInstalledLocaleFacts(const char* posixName, CLocaleFacts& facts);

// "de_DE.UTF-8" → "de-DE"; the codeset and any "@modifier" are dropped.
CString LocaleNameFromPosix(const char* posixName);

// A strftime date format ("%d.%m.%Y") written as a short-date picture ("dd.MM.yyyy").
CString ShortDatePictureFromStrftime(const char* format);

class ScopedLocaleOverride
{
public:
    explicit ScopedLocaleOverride(const CLocaleFacts& facts);
    // Built-in facts by name ("de-DE", "en-US", "en-GB").
    explicit ScopedLocaleOverride(const CString& builtInName);
    ~ScopedLocaleOverride();
    ScopedLocaleOverride(const ScopedLocaleOverride&) = delete;
    ScopedLocaleOverride& operator=(const ScopedLocaleOverride&) = delete;
};

// A date written in the short-date picture of the facts in force.
CString FormatShortDate(int year, int month, int day);
// The same with a given picture: d, dd, M, MM, y, yy, yyyy; text in single quotes as written.
CString FormatDatePicture(const CString& picture, int year, int month, int day);

// The user locale's decimal separator (8-bit) and name, as the number texts need them.
char GetDecimalSeparator();
CString GetUserLocaleName();
