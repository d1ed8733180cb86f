#pragma once
// Whether text files hold every word of a search, answered as a search of the text that
// ReadTextFile reads would answer, but from each file's own bytes: the words are folded
// into the bytes they may stand as in UTF-8 and in Windows-1252, so no file is decoded.
// A search only reads, so a file is read without the lock a file object takes; the bytes
// go into one buffer kept from file to file, a piece at a time, and a file is read no
// further than its answer needs. A file begins as UTF-8 and turns out Windows-1252 at its
// first byte that is no UTF-8, so a word's hit ends the reading early only where it is one
// in both. UTF-16 files and words that hold a line end are compared in the read text.

#include "foundation/system/files/ReadOnlyFile.h"
#include "foundation/text/casing/WordInBytes.h"
#include "platform/Arrays.h"
#include "platform/CString.h"

#include <cstddef>
#include <string>
#include <vector>

class TextFileSearch
{
public:
    enum class Answer
    {
        Unreadable, // missing, a folder, or not to be opened
        HoldsAll,
        LacksOne,
    };

    // The words are upper-cased by ToUpper; an empty word, and so an empty list, is held
    // by every file.
    Answer Search(const CString& path, const CStringArray& words);

    // How much of a file is read at a time.
    static constexpr size_t PieceBytes = 64 * 1024;

private:
    void TakeWords(const CStringArray& words);
    bool HoldsAllInBytes(ReadOnlyFile& file, size_t held, size_t remaining);
    bool HoldsAllInText(ReadOnlyFile& file, size_t held, size_t remaining);

    std::vector<CString> m_Words;
    std::vector<WordInBytes> m_Patterns;
    bool m_CompareText = false;
    // The bytes of one piece kept for the next, so that an occurrence across the two is
    // found: the longest occurrence and a character cut at the piece's end.
    size_t m_KeptBytes = 0;
    std::vector<char> m_Buffer;
    std::vector<char> m_InUtf8;
    std::vector<char> m_InWindows1252;
    std::string m_WholeFile;
    KeptFolder m_Folder;
};
