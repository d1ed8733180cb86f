#pragma once
// How the text recognition starts tesseract: where the program is, which folder holds its
// language data and the argument vector of one page. Nothing here passes through a
// shell: paths and parameters reach the program as separate words.

#include "platform/CString.h"

#include <vector>

// The option "tesseract" trimmed: a path or name of the program (found as FindProgram
// finds it); empty: the installed one (FindInstalledTesseract). A set but wrong option is never
// replaced by that search. Empty when nothing is found.
CString LocateTesseract();

// The program path up to its last "/", unless that is its first character; else empty.
CString TesseractFolderOf(const CString& program);

// The folder tesseract reads its language data from: the program folder's "tessdata"
// when it exists, else the first existing one the option check looks through; empty
// when the program folder is empty or none exists.
CString TesseractDataFolderOf(const CString& programFolder, const CString& program, const CString& parameters);

// The child's whole environment: this program's without any TESSDATA_PREFIX (in any
// case of letters) and TESSDATA_PREFIX naming the folder, "NAME=value" each.
std::vector<CString> BuildTesseractEnvironment(const CString& tessdataFolder);

// The words after the program: the image, the output base, then the parameters split
// at blanks with double quotes kept together. "%OCRDIR%" becomes the program folder
// when it is not empty; a "--tessdata-dir" pair naming a missing folder is dropped, so
// that an installed tesseract finds its own data with the default parameters.
std::vector<CString> TesseractArguments(const CString& image, const CString& outputBase, CString parameters,
                                        const CString& programFolder);

// The command line as it is shown: each word, in quotes when it holds a blank.
CString CommandLineText(const CString& program, const std::vector<CString>& arguments);
