/*
 * Static tables of folder paths with the results expected from CDirectory, handed out as spans
 * that stay valid for the whole run. CTest_Directory and CTest_RelativePath number the rows from 1
 * in table order, so a row inserted in the middle shifts the numbers in later failure messages.
 */
#include "foundation/system/paths/DirectoryCases.h"

namespace
{
// The argument is null in every row but those of Combine, the one operation that reads it.
// "/A/B/C/../../MeinVerzeichnis" has the parent "/A" because the two ".." steps cancel C and B.
const DirectoryCase directoryCases[] = {
    {DirectoryCase::Parent, L"/Test/MeinVerzeichnis", nullptr, L"/Test"},
    {DirectoryCase::Parent, L"/Test/MeinVerzeichnis/", nullptr, L"/Test"},
    {DirectoryCase::Parent, L"/Test/../MeinVerzeichnis/", nullptr, L"/"},
    {DirectoryCase::Parent, L"/Test/./MeinVerzeichnis/", nullptr, L"/Test"},
    {DirectoryCase::Parent, L"/Test/././MeinVerzeichnis/", nullptr, L"/Test"},
    {DirectoryCase::Parent, L"/A/B/C/../../MeinVerzeichnis", nullptr, L"/A"},
    {DirectoryCase::Parent, L"/Test", nullptr, L"/"},
    {DirectoryCase::Parent, L"MeinVerzeichnis", nullptr, L""},
    {DirectoryCase::Name, L"/Test/MeinVerzeichnis", nullptr, L"MeinVerzeichnis"},
    {DirectoryCase::Name, L"/Test/MeinVerzeichnis/", nullptr, L"MeinVerzeichnis"},
    {DirectoryCase::Name, L"/Daten.alt/", nullptr, L"Daten.alt"},
    {DirectoryCase::Name, L"/Daten.alt", nullptr, L"Daten.alt"},
    {DirectoryCase::Name, L"/A/../", nullptr, L".."},
    {DirectoryCase::Name, L"/", nullptr, L"/"},
    {DirectoryCase::Combine, L"/Test/MeinVerzeichnis/", L"MeinSub", L"/Test/MeinVerzeichnis/MeinSub"},
    {DirectoryCase::Combine, L"/Test/MeinVerzeichnis", L"MeinSub", L"/Test/MeinVerzeichnis/MeinSub"},
    {DirectoryCase::Normalize, L"/A/B/C/../../MeinVerzeichnis", nullptr, L"/A/MeinVerzeichnis"},
    {DirectoryCase::Normalize, L"/A/B/C/.././MeinVerzeichnis", nullptr, L"/A/B/MeinVerzeichnis"},
    {DirectoryCase::Normalize, L"/A/B/C/D/..", nullptr, L"/A/B/C"},
    {DirectoryCase::Normalize, L"/A/B/C/D/.", nullptr, L"/A/B/C/D"},
};

// "/TEST" and "/Test" agree in all parts once upper-cased, so no step remains and the way is
// empty.
const RelativePathCase relativePathCases[] = {
    {L"/Test/A/D", L"/Test/B/C", L"../../B/C"},
    {L"/Test/A/D", L"Test/B/C", L"Test/B/C"}, // nothing in common: the target as it is
    {L"/Test/A/D", L"/Test", L"../.."},
    {L"/Test", L"/Test/B", L"B"},
    {L"/TEST", L"/Test", L""},
};
} // namespace

std::span<const DirectoryCase> DirectoryCases()
{
    return directoryCases;
}

std::span<const RelativePathCase> RelativePathCases()
{
    return relativePathCases;
}
