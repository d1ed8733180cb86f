/*
 * Compares a text's first eight characters with a fixed table; scaling and stripping share that
 * lookup, so they agree on what a mark is. "(Size+9)" passes the looser five-character test, yet
 * has factor 1.0 and stays in the text.
 */
#include "reports/SizeMarks.h"

namespace
{
struct SizeMark
{
    const wchar_t* mark;
    double factor;
};

constexpr SizeMark kSizeMarks[] = {
    {L"(Size+1)", 1.2}, {L"(Size+2)", 1.4}, {L"(Size+3)", 1.8},
    {L"(Size-1)", 0.9}, {L"(Size-2)", 0.8}, {L"(Size-3)", 0.7},
};

const SizeMark* FindSizeMark(const CString& text)
{
    const CString start = text.Left(sizeMarkLength);
    for (const SizeMark& mark : kSizeMarks)
    {
        if (start == mark.mark)
            return &mark;
    }
    return nullptr;
}
} // namespace

bool HasSizeMarkPlace(const CString& text)
{
    return text.Left(5) == L"(Size";
}

double SizeMarkFactor(const CString& text)
{
    const SizeMark* pMark = FindSizeMark(text);
    return pMark ? pMark->factor : 1.0;
}

CString WithoutSizeMark(const CString& text)
{
    return FindSizeMark(text) ? text.Mid(sizeMarkLength) : text;
}
