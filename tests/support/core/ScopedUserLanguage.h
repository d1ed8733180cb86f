#pragma once
// The user's language as a session sets it, for the lifetime of one test: LANG names the
// locale, and LC_ALL, LC_MESSAGES and LANGUAGE, which would override it, are unset. The
// process locale is left as it is, so a test shows what follows the user's language
// rather than what the process happened to take from the environment.

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CScopedUserLanguage
{
public:
    explicit CScopedUserLanguage(const char* locale)
    {
        for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        {
            const char* value = std::getenv(name);
            m_saved.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        ::setenv("LANG", locale, 1);
    }
    ~CScopedUserLanguage()
    {
        for (const auto& [name, value] : m_saved)
        {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    CScopedUserLanguage(const CScopedUserLanguage&) = delete;
    CScopedUserLanguage& operator=(const CScopedUserLanguage&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};
