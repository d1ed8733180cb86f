/*
 * Turns POSIX locale names into number, date and week conventions and writes dates with them.
 * Callers get the facts through GetLocaleFacts, which takes the last entry of a shared override
 * list, guarded by one mutex, or else the process facts, worked out once on first use.
 * ReadLocaleFacts produces those, asking the built-in table before libc. An override's destructor
 * removes whatever entry is last, so overrides must end in the reverse order of their creation,
 * and they apply to all threads.
 */
#include "foundation/text/numbers/LocaleFacts.h"

#include "foundation/text/encodings/Windows1252.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace
{
const CLocaleFacts& EnglishUsFacts()
{
    static const CLocaleFacts facts{L"en-US", L".", L",", L"M/d/yyyy", 6, 0};
    return facts;
}

std::mutex& OverrideMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<CLocaleFacts>& Overrides()
{
    static std::vector<CLocaleFacts> overrides;
    return overrides;
}

const CLocaleFacts& ProcessFacts()
{
    // Initialised on the first call and kept until the process ends, so later changes to the
    // environment have no effect.
    static const CLocaleFacts facts = ReadLocaleFacts(std::getenv("LC_ALL"), std::getenv("LANG"));
    return facts;
}

const char* FirstSet(const char* a, const char* b)
{
    // An empty value counts as not set: with LC_ALL="" the name comes from LANG.
    if (a != nullptr && *a != '\0')
        return a;
    if (b != nullptr && *b != '\0')
        return b;
    return nullptr;
}

// Day of the week of a date given as yyyymmdd, 0 = Sunday (Zeller's congruence).
int WeekdayOfDateNumber(int yyyymmdd)
{
    int year = yyyymmdd / 10000;
    int month = yyyymmdd / 100 % 100;
    const int day = yyyymmdd % 100;
    // The congruence counts January and February as months 13 and 14 of the year before.
    if (month < 3)
    {
        month += 12;
        --year;
    }
    // Here h is 0 for Saturday, and the return line shifts it to 0 for Sunday. 19971130 gives 30 +
    // 31 + 1997 + 499 - 19 + 4 = 2542, h = 1 and so 0.
    const int h = (day + 13 * (month + 1) / 5 + year + year / 4 - year / 100 + year / 400) % 7;
    return (h + 6) % 7;
}

// glibc states the minimal number of days of the first week: 1, 7 or 4.
int FirstWeekRuleFromMinimalDays(int days)
{
    if (days == 7)
        return 1;
    if (days == 4)
        return 2;
    return 0;
}

void AppendNumber(CString& out, int value, int width)
{
    CString digits;
    digits.Format(L"%0*d", width, value);
    out += digits;
}
} // namespace

CString LocaleNameFromPosix(const char* posixName)
{
    std::string name = posixName != nullptr ? posixName : "";
    // The codeset or modifier goes before the underscores are replaced, so "de_DE@euro" also ends
    // as "de-DE".
    const size_t cut = name.find_first_of(".@");
    if (cut != std::string::npos)
        name.erase(cut);
    for (char& ch : name)
        if (ch == '_')
            ch = '-';
    return FromUTF8(name);
}

BOOL ReadInstalledLocaleFacts(const char* posixName, CLocaleFacts& facts)
{
    // A separate locale object is opened, so the process's global locale stays as it is. The
    // langinfo strings belong to this object and must be converted before freelocale.
    locale_t locale = newlocale(LC_ALL_MASK, posixName, static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return FALSE;
    facts.name = LocaleNameFromPosix(posixName);
    facts.decimalSeparator = FromUTF8(nl_langinfo_l(RADIXCHAR, locale));
    facts.groupSeparator = FromUTF8(nl_langinfo_l(THOUSEP, locale));
    facts.shortDatePicture = ShortDatePictureFromStrftime(nl_langinfo_l(D_FMT, locale));
    // glibc returns this item as a number held in the pointer value itself, so it is cast and must
    // not be dereferenced.
    const int firstDayNumber = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_TIME_WEEK_1STDAY, locale)));
    const int firstWeekday = nl_langinfo_l(_NL_TIME_FIRST_WEEKDAY, locale)[0];
    // The first weekday counts from 1, relative to the reference date. With 19971130 (Sunday, 0)
    // and a first weekday of 2, this gives 1 for Monday, and the next line turns that into 0, as
    // the field counts from Monday.
    const int sundayBased = (WeekdayOfDateNumber(firstDayNumber) + firstWeekday - 1) % 7;
    facts.firstWeekday = (sundayBased + 6) % 7;
    facts.firstWeekRule = FirstWeekRuleFromMinimalDays(nl_langinfo_l(_NL_TIME_WEEK_1STWEEK, locale)[0]);
    freelocale(locale);
    // Only the decimal separator gets a fallback; an empty group separator stays and means no
    // grouping.
    if (facts.decimalSeparator.IsEmpty())
        facts.decimalSeparator = L".";
    return TRUE;
}

BOOL FindBuiltInLocaleFacts(const CString& name, CLocaleFacts& facts)
{
    static const CLocaleFacts builtIn[] = {
        {L"de-DE", L",", L".", L"dd.MM.yyyy", 0, 2},
        EnglishUsFacts(),
        {L"en-GB", L".", L",", L"dd/MM/yyyy", 0, 2},
    };
    // When nothing matches, facts is left untouched.
    for (const CLocaleFacts& candidate : builtIn)
        if (candidate.name == name)
        {
            facts = candidate;
            return TRUE;
        }
    return FALSE;
}

CLocaleFacts ReadLocaleFacts(const char* lcAll, const char* lang)
{
    const char* posixName = FirstSet(lcAll, lang);
    if (posixName == nullptr)
        return EnglishUsFacts();
    const CString name = LocaleNameFromPosix(posixName);
    // The codeset is already cut off here, so "C.UTF-8" is caught as well.
    if (name == L"C" || name == L"POSIX")
        return EnglishUsFacts();
    CLocaleFacts facts;
    // libc gets the original posixName, since the hyphenated name without its codeset is not the
    // name the locale is installed under.
    if (FindBuiltInLocaleFacts(name, facts) || ReadInstalledLocaleFacts(posixName, facts))
        return facts;
    return EnglishUsFacts();
}

CString ShortDatePictureFromStrftime(const char* format)
{
    CString picture;
    for (const char* p = format; p != nullptr && *p != '\0'; ++p)
    {
        // A lone "%" at the end of the format is copied like ordinary text, which also keeps the
        // switch from reading past the terminator.
        if (*p != '%' || p[1] == '\0')
        {
            picture += static_cast<wchar_t>(static_cast<unsigned char>(*p));
            continue;
        }
        ++p;
        switch (*p)
        {
        case 'd': picture += L"dd"; break;
        case 'e': picture += L"d"; break;
        case 'm': picture += L"MM"; break;
        case 'Y': picture += L"yyyy"; break;
        case 'y': picture += L"yy"; break;
        case 'D': picture += L"MM/dd/yy"; break;
        case 'F': picture += L"yyyy-MM-dd"; break;
        case '%': picture += L"%"; break;
        // Other conversions write nothing, while the text around them stays.
        default: break;
        }
    }
    return picture;
}

CLocaleFacts GetLocaleFacts()
{
    {
        // The copy for the caller is made while the lock is held. The block then releases it
        // before ProcessFacts, which may have to read the locale.
        std::lock_guard<std::mutex> lock(OverrideMutex());
        if (!Overrides().empty())
            return Overrides().back();
    }
    return ProcessFacts();
}

ScopedLocaleOverride::ScopedLocaleOverride(const CLocaleFacts& facts)
{
    std::lock_guard<std::mutex> lock(OverrideMutex());
    Overrides().push_back(facts);
}

ScopedLocaleOverride::ScopedLocaleOverride(const CString& builtInName)
{
    CLocaleFacts facts;
    // An unknown name installs the en-US facts, so an entry is pushed in either case and the
    // destructor has one to remove.
    if (!FindBuiltInLocaleFacts(builtInName, facts))
        facts = EnglishUsFacts();
    std::lock_guard<std::mutex> lock(OverrideMutex());
    Overrides().push_back(facts);
}

ScopedLocaleOverride::~ScopedLocaleOverride()
{
    std::lock_guard<std::mutex> lock(OverrideMutex());
    Overrides().pop_back();
}

CString FormatDatePicture(const CString& picture, int year, int month, int day)
{
    CString out;
    const int length = picture.GetLength();
    for (int i = 0; i < length;)
    {
        const wchar_t ch = picture[i];
        if (ch == L'\'')
        {
            // Without a closing quote, the rest of the picture is taken as literal text.
            const int close = picture.Find(L'\'', i + 1);
            const int end = close < 0 ? length : close;
            out += picture.Mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        int run = 1;
        // Equal letters are handled as one run, whose length selects the form: 5 March 2024 in
        // "dd.MM.yyyy" gives "05.03.2024", in "d.M.yy" "5.3.24".
        while (i + run < length && picture[i + run] == ch)
            ++run;
        if (ch == L'd')
            AppendNumber(out, day, run >= 2 ? 2 : 1);
        else if (ch == L'M')
            AppendNumber(out, month, run >= 2 ? 2 : 1);
        else if (ch == L'y')
            AppendNumber(out, run <= 2 ? year % 100 : year, run == 1 ? 1 : run == 2 ? 2 : 4);
        else
            out += CString(ch, run);
        i += run;
    }
    return out;
}

CString FormatShortDate(int year, int month, int day)
{
    return FormatDatePicture(GetLocaleFacts().shortDatePicture, year, month, day);
}

char GetDecimalSeparator()
{
    const CString separator = GetLocaleFacts().decimalSeparator;
    return separator.IsEmpty() ? '.' : WideToWindows1252(separator[0]);
}

CString GetUserLocaleName()
{
    return GetLocaleFacts().name;
}
