/*
 * Joins date and time first and replaces the separators afterwards, so each replacement covers
 * both; 9:05 ends as "09_05_".
 */
#include "project/PrepareOcrPrefix.h"

#include "foundation/system/dates/DateTexts.h"

CString PrepareOcrPrefix(const COleDateTime& now)
{
    CString time;
    time.Format(L"%02d:%02d", now.GetHour(), now.GetMinute());
    CString prefix = FormatDate(now) + L"_" + time + L"_";
    prefix.Replace(L'.', L'_');
    prefix.Replace(L':', L'_');
    prefix.Replace(L'/', L'_');
    return prefix;
}
