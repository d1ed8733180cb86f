#pragma once
// The cases of the folder-path self-tests, shared with the unit tests.

#include <span>

struct DirectoryCase
{
    enum Operation
    {
        Parent,
        Name,
        Combine,
        Normalize
    };
    Operation operation;
    const wchar_t* path;
    const wchar_t* argument; // the name for Combine
    const wchar_t* expected;
};

struct RelativePathCase
{
    const wchar_t* from;
    const wchar_t* to;
    const wchar_t* expected;
};

std::span<const DirectoryCase> DirectoryCases();
std::span<const RelativePathCase> RelativePathCases();
