#pragma once
// A search word looked for in a text's own bytes, UTF-8 or Windows-1252, without decoding
// the text: the answer is the one UpperCasedContains gives for the decoded text. Each
// character of the word stands for every character ToUpper turns into it, so the text is
// folded by the same rule as the word, umlauts included, and a dotless i still counts as I.

#include "platform/CString.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

class WordInBytes
{
public:
    // The word as ToUpper leaves it.
    explicit WordInBytes(const CString& word);

    struct Found
    {
        bool Utf8 = false;
        bool Windows1252 = false;
    };
    // Whether the bytes hold the word read as UTF-8 and read as Windows-1252, each only
    // when asked for (else false). The UTF-8 answer holds for strict UTF-8, which may be
    // cut inside a character at either end (a cut character is part of no occurrence).
    // A word of plain letters has the same bytes in both, and one search answers both.
    Found In(const char* bytes, size_t size, bool asUtf8, bool asWindows1252) const;

    bool IsEmpty() const { return m_Forms.empty(); }
    // The most bytes one occurrence takes in either encoding.
    size_t LongestOccurrence() const { return m_LongestOccurrence; }

private:
    // Bytes that each must be one of its set, found by Horspool's moves: the byte under
    // the last place of the window says how far the window may move.
    class BytePattern
    {
    public:
        void Append(const std::bitset<256>& bytes) { m_Places.push_back(bytes); }
        // After the last Append.
        void MakeMoves();
        size_t Size() const { return m_Places.size(); }
        bool SamePlaces(const BytePattern& other) const { return m_Places == other.m_Places; }
        // The first place from `from` on where the pattern stands, else the size.
        size_t Find(const unsigned char* text, size_t size, size_t from) const;

    private:
        std::vector<std::bitset<256>> m_Places;
        std::array<std::uint32_t, 256> m_Moves{};
        // The moves, but none for the bytes the last place takes.
        std::array<std::uint32_t, 256> m_Skips{};
        // A place that takes only a few bytes, none of them ASCII: looked for first.
        size_t m_RarePlace = 0;
        std::vector<unsigned char> m_RareBytes;
    };

    // One character's UTF-8 bytes.
    struct Form
    {
        size_t Length = 0;
        std::array<unsigned char, 4> Bytes{};
        bool At(const unsigned char* text) const;
    };

    // The sets of the bytes of character k's forms of its first form's length.
    void AppendForms(BytePattern& pattern, size_t k) const;
    bool HoldsOddLead(const unsigned char* text, size_t size) const;
    bool InUtf8(const unsigned char* text, size_t size, bool oddLead) const;
    // Whether characters first, first + 1 ... of the word follow at `at` (or, backwards,
    // characters first - 1 down to 0 end there); UTF-8 never takes one character's bytes
    // for the start or the end of another's, so at most one form fits at each step.
    bool FollowsFrom(size_t first, const unsigned char* text, size_t size, size_t at) const;
    bool PrecedesFrom(size_t first, const unsigned char* text, size_t at) const;

    // Per character of the word, the UTF-8 forms of the characters it stands for.
    std::vector<std::vector<Form>> m_Forms;
    bool m_NeverInUtf8 = false;
    // Each character's forms of the length of its first, as sets of bytes: where it stands
    // the whole word is tried. It finds every occurrence in a text without the first bytes
    // of the other forms (a dotless i stands for I in two bytes where I takes one).
    BytePattern m_Utf8Word;
    std::vector<unsigned char> m_OddLeads;
    // For a text with such bytes: the longest run of characters whose forms all have one
    // length. Empty when there is none.
    BytePattern m_Utf8Run;
    size_t m_RunFirst = 0;
    // Windows-1252 has one byte per character, so its sets answer exactly.
    BytePattern m_Windows1252;
    bool m_NeverInWindows1252 = false;
    // Whether the UTF-8 pattern is the Windows-1252 one, as for a word of plain letters.
    bool m_SameInBoth = false;
    size_t m_LongestOccurrence = 0;
};
