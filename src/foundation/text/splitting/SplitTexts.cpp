/*
 * Cuts texts at a separator character or text and searches outside brackets, in single passes over
 * the characters. StringToStringArray removes the quotes it interprets, while FindSeparatorPos
 * only skips quoted stretches, so GetSeparatedField, which is built on it, returns fields with
 * their quotes.
 */
#include "foundation/text/splitting/SplitTexts.h"

#include "platform/Arrays.h"

#include <vector>

namespace
{
constexpr wchar_t kQuote = L'"';

bool IsSeparator(wchar_t ch, char separator)
{
    // Where char is signed, a byte from 128 on would be negative and pass the test below 128
    // without this cast.
    unsigned char code = static_cast<unsigned char>(separator);
    return code != 0 && code < 128 && ch == static_cast<wchar_t>(code);
}
} // namespace

void StringToStringArray(CString text, CStringArray* array, char separator, int breakLength)
{
    if (text.IsEmpty() || array == nullptr)
        return;
    array->RemoveAll();

    CString field;
    int fieldLength = 0;
    // For example, "a""b",c gives the fields a"b and c. Text behind a closing quote joins the same
    // field, and a quote left open takes the rest of the text, separators included.
    bool insideQuotes = false;
    const int length = text.GetLength();
    for (int i = 0; i < length; ++i)
    {
        wchar_t ch = text[i];
        if (insideQuotes)
        {
            if (ch == kQuote)
            {
                // Two quotes in a row are one quote of the field; a single one closes.
                if (i + 1 < length && text[i + 1] == kQuote)
                {
                    field += kQuote;
                    ++fieldLength;
                    ++i;
                }
                else
                    insideQuotes = false;
                continue;
            }
            field += ch;
            ++fieldLength;
        }
        else if (IsSeparator(ch, separator) || (ch == L' ' && fieldLength > breakLength))
        {
            // The blank that wraps is dropped like a separator. With breakLength 3, "abcd ef"
            // gives "abcd" and "ef", but "abc de" stays one field.
            array->Add(field);
            field.Empty();
            fieldLength = 0;
        }
        else if (ch == kQuote && fieldLength == 0)
            insideQuotes = true;
        else
        {
            field += ch;
            ++fieldLength;
        }
    }
    // Added even when empty, so "a," gives two fields.
    array->Add(field);
}

int FindSeparatorPos(char separator, CString text, int n)
{
    if (n <= 0)
        return 1;
    int count = 0;
    for (int i = 1; i < text.GetLength(); ++i)
    {
        wchar_t ch = text[i];
        if (ch == kQuote)
        {
            // Jumps to the closing quote. A doubled quote needs no case of its own: it ends one
            // stretch and opens the next.
            i = text.Find(kQuote, i + 1);
            if (i < 0)
                return 0;
        }
        else if (IsSeparator(ch, separator) && ++count == n)
            return i + 1;
    }
    return 0;
}

CString GetSeparatedField(int index, CString text, char separator)
{
    CString sep(static_cast<wchar_t>(static_cast<unsigned char>(separator)));
    // The frame gives the first and last field a separator on both sides. For field 1 of "a,b,c"
    // the framed text is ",a,b,c,", start is 3, end is 5, and one character, "b", is taken.
    CString framed = sep + text + sep;
    int start = FindSeparatorPos(separator, framed, index);
    int end = FindSeparatorPos(separator, framed, index + 1);
    int count = end - start - 1;
    // A missing field has end 0 and a negative index has start and end 1, so both give a negative
    // count; an empty field has count 0.
    if (count < 0)
        return CString();
    return framed.Mid(start, count);
}

bool Split(CString text, CString& left, CString& right, CString separator)
{
    // An empty separator cuts at 0: left becomes empty and right the whole text.
    int at = separator.IsEmpty() ? 0 : text.Find(separator);
    if (at < 0)
        return false;
    left = text.Left(at);
    right = text.Mid(at + separator.GetLength());
    return true;
}

int FindOutsideBrackets(CString search, CString text, CString brackets, int start)
{
    const int length = text.GetLength();
    const int searchLength = search.GetLength();
    if (searchLength == 0 || length == 0 || brackets.GetLength() != 2)
        return -1;
    const wchar_t open = brackets[0];
    const wchar_t close = brackets[1];
    if (start < 0)
        start = 0;

    // A character counts as outside when it stands at depth 0 and is no opening
    // bracket; a closing bracket at depth 0 is an ordinary character.
    std::vector<bool> outside(static_cast<size_t>(length), false);
    // Depth counts from start, so brackets opened before it are not known here.
    int depth = 0;
    for (int i = start; i < length; ++i)
    {
        wchar_t ch = text[i];
        if (ch == open)
            ++depth;
        else if (depth > 0)
        {
            if (ch == close)
                --depth;
        }
        else
            outside[static_cast<size_t>(i)] = true;
    }

    int run = 0;
    for (int i = start; i < length; ++i)
    {
        // Counts the unbroken outside characters up to i. A match must fit into this run, so it
        // cannot begin before start or reach across a bracketed part.
        run = outside[static_cast<size_t>(i)] ? run + 1 : 0;
        if (run >= searchLength && text.Mid(i - searchLength + 1, searchLength) == search)
            return i - searchLength + 1;
    }
    return -1;
}
