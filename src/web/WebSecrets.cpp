/*
 * Keeps secret texts in a map private to the process and hands out random hex tokens as their
 * keys. A token's bytes come from getrandom, or from /dev/urandom when that call fails. Keeping
 * and finding share the one map, so a token leads back to its text only within the process that
 * made it.
 */
#include "web/WebSecrets.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <map>
#include <sys/random.h>

namespace
{
constexpr size_t TokenBytes = 16;

std::map<CString, CString>& KeptSecrets()
{
    static std::map<CString, CString> secrets;
    return secrets;
}

bool FillFromGetrandom(std::array<unsigned char, TokenBytes>& bytes)
{
    size_t filled = 0;
    while (filled < bytes.size())
    {
        // getrandom may deliver fewer bytes than asked, so each round requests only the rest; a
        // signal (EINTR) merely repeats the call.
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        filled += static_cast<size_t>(got);
    }
    return true;
}

bool FillFromUrandom(std::array<unsigned char, TokenBytes>& bytes)
{
    FILE* pFile = std::fopen("/dev/urandom", "rb");
    if (pFile == nullptr)
        return false;
    const size_t got = std::fread(bytes.data(), 1, bytes.size(), pFile);
    std::fclose(pFile);
    return got == bytes.size();
}
} // namespace

CString KeepWebSecret(const CString& secret)
{
    std::array<unsigned char, TokenBytes> bytes{};
    // A token nobody can guess is the point: without the system's source there is none.
    if (!FillFromGetrandom(bytes) && !FillFromUrandom(bytes))
        return CString();
    static const wchar_t Digits[] = L"0123456789abcdef";
    CString token;
    for (const unsigned char byte : bytes)
    {
        // The high half comes first: byte 0x3F becomes "3f", so 16 bytes give 32 digits.
        token += Digits[byte >> 4];
        token += Digits[byte & 0x0F];
    }
    KeptSecrets()[token] = secret;
    return token;
}

std::optional<CString> FindWebSecret(const CString& token)
{
    // A search with find adds no entry for an unknown token, as operator[] would.
    const auto found = KeptSecrets().find(token);
    if (found == KeptSecrets().end())
        return std::nullopt;
    return found->second;
}
