/*
 * Fixed tables of input and expected text for the three case mappings, handed out as spans over
 * static arrays, so a caller may keep a span as long as the program runs.
 */
#include "foundation/text/casing/CaseConversionCases.h"

namespace
{
const CaseMappingCase kLowString[] = {
    {L"", L""},
    {L"hello world", L"hello world"},
    {L"HELLO WORLD", L"hello world"},
    {L"ÄÜÖHELLO", L"äüöhello"},
    {L"GrÜße aus MÜNCHEN", L"grüße aus münchen"},
    {L"0123456789 !?@#$%&*()", L"0123456789 !?@#$%&*()"},
};

const CaseMappingCase kToLower[] = {
    {L"", L""},
    {L"ABC", L"abc"},
    {L"ÄÜÖß", L"äüöß"},
    {L"AbC123", L"abc123"},
    {L"GrüßGOTT", L"grüßgott"},
    {L"MÜNCHEN!?", L"münchen!?"},
    {L"?????WORLD", L"?????world"},
};

// ß stays ß, because the mapping puts one character in place of one and so cannot give SS.
const CaseMappingCase kToUpper[] = {
    {L"", L""},
    {L"abc", L"ABC"},
    {L"äüöß", L"ÄÜÖß"},
    {L"ä ü ö ß", L"Ä Ü Ö ß"},
    {L"AbC123", L"ABC123"},
    {L"grüßgott", L"GRÜßGOTT"},
    {L"münchen!?", L"MÜNCHEN!?"},
    {L"?????world", L"?????WORLD"},
};
} // namespace

std::span<const CaseMappingCase> LowStringCases() { return kLowString; }
std::span<const CaseMappingCase> ToLowerCases() { return kToLower; }
std::span<const CaseMappingCase> ToUpperCases() { return kToUpper; }
