#include "foundation/text/casing/CaseConversion.h"

#include <locale.h>
#include <wctype.h>

#include <string>

namespace
{
// "C.UTF-8" ships with libc on every Debian system and carries the Unicode simple
// case mapping, so the mapping never depends on which locales the user installed.
locale_t CaseLocale()
{
    static const locale_t locale = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        return l != static_cast<locale_t>(nullptr) ? l : duplocale(LC_GLOBAL_LOCALE);
    }();
    return locale;
}

template <typename Map>
void MapEachCharacter(CString& text, Map map)
{
    std::wstring mapped = text.str();
    const locale_t locale = CaseLocale();
    for (wchar_t& ch : mapped)
        ch = static_cast<wchar_t>(map(static_cast<wint_t>(ch), locale));
    text = CString(std::move(mapped));
}
} // namespace

void ToUpper(CString& text)
{
    MapEachCharacter(text, [](wint_t c, locale_t l) { return towupper_l(c, l); });
}

void ToLower(CString& text)
{
    MapEachCharacter(text, [](wint_t c, locale_t l) { return towlower_l(c, l); });
}

CString LowString(CString text)
{
    ToLower(text);
    return text;
}
