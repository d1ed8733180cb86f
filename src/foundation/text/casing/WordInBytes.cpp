/*
 * Searches raw bytes for a word without regard to case by turning each character of the word into
 * the sets of bytes that its case variants can have. The constructor builds these sets once, as
 * byte patterns for Windows-1252, for the whole word in UTF-8 and for a run of neighbouring
 * characters within it. In then makes one pass for both encodings where the patterns agree,
 * otherwise one search per encoding. In UTF-8 a pattern hit is only a candidate, which FollowsFrom
 * and PrecedesFrom compare with the exact forms.
 */
#include "foundation/text/casing/WordInBytes.h"

#include "foundation/text/casing/CaseConversion.h"
#include "foundation/text/encodings/Utf8Codec.h"
#include "foundation/text/encodings/Windows1252.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
// A place of more bytes than this is not worth looking for byte by byte.
constexpr size_t MostRareBytes = 4;

const std::bitset<256>& AsciiBytes()
{
    static const std::bitset<256> ascii = []
    {
        std::bitset<256> bytes;
        for (size_t byte = 0; byte < 0x80; ++byte)
            bytes.set(byte);
        return bytes;
    }();
    return ascii;
}

// Surrogates and values above 0x10FFFF have no UTF-8 form, so the constructor must pass them over.
bool IsScalarValue(wchar_t c)
{
    const auto code = static_cast<std::uint32_t>(c);
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}
} // namespace

// Later places overwrite earlier ones, so each byte keeps its smallest move and no possible start
// is jumped over. In a pattern of three places, a byte found in neither of the first two moves the
// window by 3, one in place 0 by 2 and one in place 1 by 1. No move is 0, so Find always advances.
void WordInBytes::BytePattern::MakeMoves()
{
    const size_t last = m_Places.empty() ? 0 : m_Places.size() - 1;
    m_Moves.fill(static_cast<std::uint32_t>(m_Places.size()));
    for (size_t j = 0; j < last; ++j)
        for (size_t byte = 0; byte < 256; ++byte)
            if (m_Places[j][byte])
                m_Moves[byte] = static_cast<std::uint32_t>(last - j);
    for (size_t byte = 0; byte < 256; ++byte)
        m_Skips[byte] = !m_Places.empty() && m_Places[last][byte] ? 0 : m_Moves[byte];
    // The place with the fewest bytes, all of them from 0x80 on, such as an umlaut's.
    for (size_t j = 0; j < m_Places.size(); ++j)
    {
        const size_t count = m_Places[j].count();
        // Among places with equally few bytes the first one is kept.
        if (count == 0 || count > MostRareBytes || (m_Places[j] & AsciiBytes()).any() ||
            (!m_RareBytes.empty() && count >= m_RareBytes.size()))
            continue;
        m_RarePlace = j;
        m_RareBytes.clear();
        for (size_t byte = 0x80; byte < 256; ++byte)
            if (m_Places[j][byte])
                m_RareBytes.push_back(static_cast<unsigned char>(byte));
    }
}

size_t WordInBytes::BytePattern::Find(const unsigned char* text, size_t size, size_t from) const
{
    if (m_Places.empty())
        return from;
    if (!m_RareBytes.empty())
    {
        // No occurrence begins before the first of the rare place's bytes, and none at all
        // in a text without them, as an umlaut's UTF-8 bytes in Windows-1252 text.
        const size_t rareFrom = from + m_RarePlace;
        size_t first = size;
        // Each further byte is looked for only before the earliest hit so far, so first ends as
        // the smallest place of them all. The check of rareFrom keeps the unsigned length from
        // wrapping when the text ends before it.
        for (unsigned char byte : m_RareBytes)
            if (rareFrom < first)
                if (const void* at = std::memchr(text + rareFrom, byte, first - rareFrom))
                    first = static_cast<size_t>(static_cast<const unsigned char*>(at) - text);
        if (first == size)
            return size;
        // A hit is never before rareFrom, so the search cannot step back behind the place it was
        // asked to start from.
        from = first - m_RarePlace;
    }
    const size_t last = m_Places.size() - 1;
    for (size_t end = from + last; end < size; end += m_Moves[text[end]])
    {
        // Bytes that cannot stand last are passed over in a loop of their own.
        for (std::uint32_t skip; (skip = m_Skips[text[end]]) != 0;)
        {
            end += skip;
            if (end >= size)
                return size;
        }
        // The loop above has already matched the last place, so only the places before it are
        // compared.
        const unsigned char* start = text + (end - last);
        size_t j = 0;
        while (j < last && m_Places[j][start[j]])
            ++j;
        if (j == last)
            return end - last;
    }
    return size;
}

// Reads Length bytes without a check of its own; the callers first make sure that the text has
// that many.
bool WordInBytes::Form::At(const unsigned char* text) const
{
    return std::memcmp(text, Bytes.data(), Length) == 0;
}

// Needs at least one form for character k. The sets are made place by place, so they also accept
// mixtures: Ÿ is C5 B8 and ÿ is C3 BF, and the pattern takes C5 BF too, which is another
// character. This is why hits in UTF-8 are compared with the whole forms.
void WordInBytes::AppendForms(BytePattern& pattern, size_t k) const
{
    const size_t length = m_Forms[k].front().Length;
    for (size_t i = 0; i < length; ++i)
    {
        std::bitset<256> bytes;
        for (const Form& form : m_Forms[k])
            if (form.Length == length)
                bytes.set(form.Bytes[i]);
        pattern.Append(bytes);
    }
}

WordInBytes::WordInBytes(const CString& word)
{
    const size_t length = static_cast<size_t>(word.GetLength());
    m_Forms.resize(length);
    size_t longestUtf8 = 0;
    std::vector<size_t> runLengths(length, 0); // bytes of the one-length run that ends here
    for (size_t k = 0; k < length; ++k)
    {
        std::bitset<256> windows1252;
        size_t longest = 0;
        for (wchar_t c : CharactersUpperCasedTo(word[static_cast<int>(k)]))
        {
            // Only a byte that decodes back to the same character counts, so a character that
            // Windows-1252 lacks adds nothing to the set.
            const auto byte = static_cast<unsigned char>(WideToWindows1252(c));
            if (Windows1252ToWide(byte) == c)
                windows1252.set(byte);
            if (!IsScalarValue(c))
                continue;
            std::string bytes;
            AppendUtf8(bytes, c);
            Form form;
            form.Length = bytes.size();
            std::memcpy(form.Bytes.data(), bytes.data(), bytes.size());
            if (!m_Forms[k].empty() && m_Forms[k].front().Length != form.Length &&
                std::find(m_OddLeads.begin(), m_OddLeads.end(), form.Bytes[0]) == m_OddLeads.end())
                m_OddLeads.push_back(form.Bytes[0]);
            longest = std::max(longest, form.Length);
            m_Forms[k].push_back(form);
        }
        m_Windows1252.Append(windows1252);
        m_NeverInWindows1252 = m_NeverInWindows1252 || windows1252.none();
        if (m_Forms[k].empty())
        {
            m_NeverInUtf8 = true;
            continue;
        }
        longestUtf8 += longest;
        if (longest == m_Forms[k].front().Length)
            runLengths[k] = (k > 0 ? runLengths[k - 1] : 0) + longest;
    }
    m_Windows1252.MakeMoves();
    m_LongestOccurrence = std::max(longestUtf8, length);
    if (m_NeverInUtf8)
        return;
    for (size_t k = 0; k < length; ++k)
        AppendForms(m_Utf8Word, k);
    m_Utf8Word.MakeMoves();
    m_SameInBoth = m_Utf8Word.SamePlaces(m_Windows1252);
    if (m_OddLeads.empty())
        return;

    const auto runEnd = std::max_element(runLengths.begin(), runLengths.end());
    if (*runEnd == 0)
        return;
    const size_t last = static_cast<size_t>(runEnd - runLengths.begin());
    m_RunFirst = last;
    while (m_RunFirst > 0 && runLengths[m_RunFirst - 1] != 0)
        --m_RunFirst;
    for (size_t k = m_RunFirst; k <= last; ++k)
        AppendForms(m_Utf8Run, k);
    m_Utf8Run.MakeMoves();
}

bool WordInBytes::HoldsOddLead(const unsigned char* text, size_t size) const
{
    return std::any_of(m_OddLeads.begin(), m_OddLeads.end(),
                       [&](unsigned char lead) { return std::memchr(text, lead, size) != nullptr; });
}

// A character cut off at the end of the text fails the length check before its bytes are read.
bool WordInBytes::FollowsFrom(size_t first, const unsigned char* text, size_t size, size_t at) const
{
    for (size_t k = first; k < m_Forms.size(); ++k)
    {
        const auto form = std::find_if(m_Forms[k].begin(), m_Forms[k].end(), [&](const Form& f)
                                       { return at + f.Length <= size && f.At(text + at); });
        if (form == m_Forms[k].end())
            return false;
        at += form->Length;
    }
    return true;
}

// Walks from character first - 1 down to 0. The test comes before the decrement, so the unsigned
// index never wraps inside the loop, and a first of 0 gives true at once.
bool WordInBytes::PrecedesFrom(size_t first, const unsigned char* text, size_t at) const
{
    for (size_t k = first; k-- > 0;)
    {
        const auto form = std::find_if(m_Forms[k].begin(), m_Forms[k].end(),
                                       [&](const Form& f) { return f.Length <= at && f.At(text + at - f.Length); });
        if (form == m_Forms[k].end())
            return false;
        at -= form->Length;
    }
    return true;
}

WordInBytes::Found WordInBytes::In(const char* bytes, size_t size, bool asUtf8, bool asWindows1252) const
{
    // The empty word counts as found in each encoding that was asked for.
    if (IsEmpty())
        return {asUtf8, asWindows1252};
    const auto* text = reinterpret_cast<const unsigned char*>(bytes);
    const bool oddLead = asUtf8 && HoldsOddLead(text, size);
    // Equal patterns mean one byte per character, so a hit needs no comparison with the forms. An
    // odd lead rules the shared pass out: C4 B1 is one dotless i in UTF-8 but two characters in
    // Windows-1252.
    if (asUtf8 && asWindows1252 && m_SameInBoth && !oddLead)
    {
        const bool found = m_Windows1252.Find(text, size, 0) < size;
        return {found, found};
    }
    Found found;
    found.Utf8 = asUtf8 && !m_NeverInUtf8 && InUtf8(text, size, oddLead);
    found.Windows1252 = asWindows1252 && !m_NeverInWindows1252 && m_Windows1252.Find(text, size, 0) < size;
    return found;
}

// The patterns only propose places. After a rejected one the search goes on a single byte further,
// so that an occurrence starting right behind it is still tried.
bool WordInBytes::InUtf8(const unsigned char* text, size_t size, bool oddLead) const
{
    if (!oddLead)
    {
        // Each character of the text then has a form of the length the pattern takes.
        for (size_t at = m_Utf8Word.Find(text, size, 0); at < size; at = m_Utf8Word.Find(text, size, at + 1))
            if (FollowsFrom(0, text, size, at))
                return true;
        return false;
    }
    if (m_Utf8Run.Size() == 0)
    {
        // Every character of the word has forms of more than one length: each place is
        // tried, and only where a character begins can a form fit.
        for (size_t at = 0; at < size; ++at)
            if (FollowsFrom(0, text, size, at))
                return true;
        return false;
    }
    // A run's first byte begins a character, since no form begins with a continuation byte.
    for (size_t at = m_Utf8Run.Find(text, size, 0); at < size; at = m_Utf8Run.Find(text, size, at + 1))
        if (FollowsFrom(m_RunFirst, text, size, at) && PrecedesFrom(m_RunFirst, text, at))
            return true;
    return false;
}
