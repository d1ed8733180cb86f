// The words of a search text: upper-cased umlauts included, split at every blank, quoted words kept whole.
#include "../../foundation/system/CStringPrinter.h"
#include "panes/SearchWords.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Each case pairs a search text with the exact words SplitSearchWords must leave in the array,
// order and empty words included.
struct WordsCase
{
    const wchar_t* text;
    std::vector<CString> words;
};

// Two blanks in a row leave an empty word between them, and a blank at the end leaves one behind
// it. Text straight after a closing quote joins the quoted words, and sharp s stays as it is.
const WordsCase WordsCases[] = {
    {L"rechnung  2024", {L"RECHNUNG", L"", L"2024"}},
    {L"\"Firma Meier\" Angebot", {L"FIRMA MEIER", L"ANGEBOT"}},
    {L"\"Firma Meier\"GmbH", {L"FIRMA MEIERGMBH"}},
    {L"m\u00fcller", {L"M\u00dcLLER"}},
    {L"Stra\u00dfe \u00e4\u00d6", {L"STRA\u00dfE", L"\u00c4\u00d6"}},
    {L"a ", {L"A", L""}},
    {L"", {}},
};

TEST(SearchWordsTest, SplitsAsTheTableSays)
{
    for (const WordsCase& c : WordsCases)
    {
        CStringArray words;
        // Must be gone afterwards, even for the empty text.
        words.Add(L"left over");
        SplitSearchWords(c.text, words);
        std::vector<CString> got;
        for (INT_PTR i = 0; i < words.GetSize(); ++i)
            got.push_back(words[i]);
        EXPECT_EQ(got, c.words) << CStringA(c.text).GetString();
    }
}
} // namespace
