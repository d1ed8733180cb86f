/*
 * Holds one date with its accepted spellings; the case's spans point into the constant arrays,
 * which therefore have to outlive it. Day 22 can be no month, so swapped fields cannot pass
 * unnoticed.
 */
#include "foundation/system/dates/DateTextCases.h"

namespace
{
const wchar_t* const kFormatDate[] = {L"22.01.1999", L"22/01/1999", L"1/22/1999", L"01/1999/22"};
const wchar_t* const kFormatDateShort[] = {L"22.01.99", L"22/01/99", L"1/22/99", L"01/99/22"};
const wchar_t* const kParseDate[] = {L"22.01.1999", L"22/01/1999", L"01/22/1999", L"1999-01-22"};

const DateSpellingsCase kDatumsfunktionen = {1999, 1, 22, kFormatDate, kFormatDateShort, kParseDate};
} // namespace

const DateSpellingsCase& DatumsfunktionenCase()
{
    return kDatumsfunktionen;
}
