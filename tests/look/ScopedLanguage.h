#pragma once
// Sets the option "Sprache" for one test and puts the old value back.

#include "options/Options.h"

class ScopedLanguage
{
public:
    explicit ScopedLanguage(int language) : m_nOld(g_Options.GetSprache()) { g_Options.SetSprache(language); }
    ~ScopedLanguage() { g_Options.SetSprache(m_nOld); }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
    int m_nOld;
};
