#include "model/ContainsAllWords.h"

#include "foundation/text/casing/CaseConversion.h"

bool ContainsAllWords(const CString& text, const CStringArray& words)
{
    CString upper = text;
    ToUpper(upper);
    for (INT_PTR i = 0; i < words.GetSize(); ++i)
    {
        if (upper.Find(words.GetAt(i)) < 0)
            return false;
    }
    return true;
}
