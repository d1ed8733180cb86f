#include "foundation/system/files/TextFileSearch.h"

#include "foundation/system/files/ReadOnlyFile.h"
#include "foundation/system/files/TextFileReading.h"
#include "foundation/text/casing/CaseConversion.h"
#include "foundation/text/encodings/Utf8Codec.h"

#include <algorithm>
#include <cstring>

namespace
{
bool BeginsWith(const std::vector<char>& buffer, size_t held, const char* mark, size_t length)
{
    return held >= length && std::memcmp(buffer.data(), mark, length) == 0;
}

bool HoldsLineEnd(const CString& word)
{
    return word.Find(L'\r') >= 0 || word.Find(L'\n') >= 0;
}

// A cut character at a piece's end has at most this many of its bytes there.
constexpr size_t LongestCut = 3;
} // namespace

void TextFileSearch::TakeWords(const CStringArray& words)
{
    const auto count = static_cast<size_t>(words.GetSize());
    if (!m_Buffer.empty() && count == m_Words.size() &&
        std::equal(m_Words.begin(), m_Words.end(), words.GetData(), words.GetData() + count))
        return;
    m_Words.assign(words.GetData(), words.GetData() + count);
    m_Patterns.clear();
    m_CompareText = false;
    size_t longest = 1;
    for (const CString& word : m_Words)
    {
        m_Patterns.emplace_back(word);
        m_CompareText = m_CompareText || HoldsLineEnd(word);
        longest = std::max(longest, m_Patterns.back().LongestOccurrence());
    }
    m_KeptBytes = longest + LongestCut;
    m_Buffer.resize(PieceBytes + m_KeptBytes);
    m_InUtf8.resize(count);
    m_InWindows1252.resize(count);
}

TextFileSearch::Answer TextFileSearch::Search(const CString& path, const CStringArray& words)
{
    TakeWords(words);
    ReadOnlyFile file;
    if (!file.Open(path, false, &m_Folder))
        return Answer::Unreadable;
    const size_t first = std::min(PieceBytes, file.Size());
    const size_t held = file.Read(m_Buffer.data(), first);
    const size_t remaining = held < first ? 0 : file.Size() - held;
    const bool holds = m_CompareText || BeginsWith(m_Buffer, held, "\xFF\xFE", 2)
                           ? HoldsAllInText(file, held, remaining)
                           : HoldsAllInBytes(file, held, remaining);
    return holds ? Answer::HoldsAll : Answer::LacksOne;
}

bool TextFileSearch::HoldsAllInBytes(ReadOnlyFile& file, size_t held, size_t remaining)
{
    char* const buffer = m_Buffer.data();
    // The mark of UTF-8 is no part of the text, even where the rest is Windows-1252.
    size_t start = BeginsWith(m_Buffer, held, "\xEF\xBB\xBF", 3) ? 3 : 0;
    size_t checked = start;
    bool utf8 = true;
    std::fill(m_InUtf8.begin(), m_InUtf8.end(), 0);
    std::fill(m_InWindows1252.begin(), m_InWindows1252.end(), 0);
    for (;;)
    {
        const bool end = remaining == 0;
        // A piece is checked for UTF-8 before it goes; a character cut at its end is
        // checked with the next piece. The last piece is checked only where the answer
        // depends on it.
        if (utf8 && !end)
        {
            checked += ValidUtf8Length(buffer + checked, held - checked);
            utf8 = held - checked <= LongestCut;
        }
        // While the piece may still be UTF-8 a character cut at its end waits for the next
        // piece in both readings, which keeps the bytes an occurrence there can take.
        const size_t searched = (end || !utf8 ? held : checked) - start;
        bool allInUtf8 = true;
        bool allInWindows1252 = true;
        for (size_t k = 0; k < m_Patterns.size(); ++k)
        {
            const WordInBytes::Found found =
                m_Patterns[k].In(buffer + start, searched, utf8 && !m_InUtf8[k], !m_InWindows1252[k]);
            m_InUtf8[k] = m_InUtf8[k] || found.Utf8;
            m_InWindows1252[k] = m_InWindows1252[k] || found.Windows1252;
            allInUtf8 = allInUtf8 && m_InUtf8[k];
            allInWindows1252 = allInWindows1252 && m_InWindows1252[k];
        }
        if (end)
        {
            if (!utf8 || allInUtf8 == allInWindows1252)
                return allInWindows1252;
            return checked + ValidUtf8Length(buffer + checked, held - checked) == held ? allInUtf8
                                                                                       : allInWindows1252;
        }
        if (allInWindows1252 && (allInUtf8 || !utf8))
            return true;
        const size_t kept = std::min(held - start, m_KeptBytes);
        std::memmove(buffer, buffer + held - kept, kept);
        checked = utf8 ? checked - (held - kept) : 0;
        start = 0;
        const size_t wanted = std::min(PieceBytes, remaining);
        const size_t got = file.Read(buffer + kept, wanted);
        held = kept + got;
        remaining = got < wanted ? 0 : remaining - got;
    }
}

bool TextFileSearch::HoldsAllInText(ReadOnlyFile& file, size_t held, size_t remaining)
{
    m_WholeFile.assign(m_Buffer.data(), held);
    m_WholeFile.resize(held + remaining);
    m_WholeFile.resize(held + file.Read(m_WholeFile.data() + held, remaining));
    const CString text = TextOfFileBytes(m_WholeFile);
    const size_t length = static_cast<size_t>(text.GetLength());
    return std::all_of(m_Words.begin(), m_Words.end(),
                       [&](const CString& word)
                       {
                           return UpperCasedContains(text.GetString(), length, word.GetString(),
                                                     static_cast<size_t>(word.GetLength()));
                       });
}
