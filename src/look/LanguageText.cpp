/*
 * Chooses one of three texts by the language option, read anew at each call.
 */
#include "look/LanguageText.h"

#include "options/Options.h"

CString PickLanguageText(LPCWSTR german, LPCWSTR english, LPCWSTR french)
{
    switch (g_Options.GetSprache())
    {
    case 1:
        return english;
    case 2:
        return french;
    default:
        return german;
    }
}
