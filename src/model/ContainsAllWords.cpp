/*
 * Looks up each word on its own and stops at the first one missing, so order does not matter: "Red
 * apple" contains both APPLE and RED.
 */
#include "model/ContainsAllWords.h"

#include "foundation/text/casing/CaseConversion.h"

bool ContainsAllWords(const CString& text, const CStringArray& words)
{
    const size_t length = static_cast<size_t>(text.GetLength());
    for (INT_PTR i = 0; i < words.GetSize(); ++i)
    {
        const CString& word = words.GetAt(i);
        if (!UpperCasedContains(text.GetString(), length, word.GetString(),
                                static_cast<size_t>(word.GetLength())))
            return false;
    }
    return true;
}
