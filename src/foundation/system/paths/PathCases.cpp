/*
 * Constant tables for joining names to folders and for creating folders, each handed out as a span
 * over static storage. The rows hold text, numbers and flags and call nothing themselves; whoever
 * walks them runs the operation and does the comparing.
 */
#include "foundation/system/paths/PathCases.h"

namespace
{
// "/" with "../Datei.txt" expects "/Datei.txt", since ".." cannot climb above the root; two empty
// texts give an empty one, not ".".
const BuildFilenameCase kTestBuildFilename[] = {
    {L"/Ordner/", L"Datei.txt", L"/Ordner/Datei.txt"},
    {L"/Ordner/", L"/Datei.txt", L"/Datei.txt"},
    {L"/Ordner/Unterordner/", L"../Datei.txt", L"/Ordner/Datei.txt"},
    {L"/Ordner/Unterordner", L"./Datei.txt", L"/Ordner/Unterordner/Datei.txt"},
    {L"", L"Datei.txt", L"Datei.txt"},
    {L"", L"", L""},
    {L"", L"/Server/Freigabe/Datei.txt", L"/Server/Freigabe/Datei.txt"},
    {L"/", L"../Datei.txt", L"/Datei.txt"},
    {L"/Ordner/Unterordner/", L"../../Datei.txt", L"/Datei.txt"},
};

// "a" with ".." cancels to nothing and becomes ".", while "/a/../b" keeps its ".." because an
// absolute name is not normalised.
const BuildFilenameCase kBuildFilename[] = {
    {L"/", L"abc.def", L"/abc.def"},
    {L"", L"/abc.def", L"/abc.def"},
    {L"/d/", L"/abc.def", L"/abc.def"},
    {L"/PC1", L"Test/abc.def", L"/PC1/Test/abc.def"},
    {L"/PC1", L"Test/../abc.def", L"/PC1/abc.def"},
    {L"/Ordner", L"../abc.def", L"/abc.def"},
    {L"/Ordner", L"./abc.def", L"/Ordner/abc.def"},
    {L"/A", L"\\Extern\\B", L"/A/Extern/B"},
    {L"/A/", L"\\Extern\\B", L"/A/Extern/B"},
    {L"/A", L"Extern/B", L"/A/Extern/B"},
    {L"/A/", L"Extern\\B", L"/A/Extern/B"},
    {L"/C", L"/A/Extern/B", L"/A/Extern/B"},
    {L"/x", L"/a/../b", L"/a/../b"},
    {L"a", L"..", L"."},
};

// When isPath is FALSE, the rows expect a last element with a point to be taken as a file name and
// not created: case 8 wants "Verzeichnis A" but no "Datei 1.txt" in it. Case 2 has no point and
// becomes a folder.
const WriteDirCase kWriteDir[] = {
    {1, L"/Verzeichnis", false, TRUE, TRUE, L"Verzeichnis", L"",
     L"Pfad mit Forward Slashes und isPath = TRUE"},
    {2, L"/Verzeichnis2", false, FALSE, TRUE, L"Verzeichnis2", L"", L"Pfad ohne Punkt und isPath = FALSE"},
    {3, L"/Verzeichnis3/", false, FALSE, TRUE, L"Verzeichnis3", L"",
     L"Pfad mit abschließendem Schrägstrich und isPath = FALSE"},
    {4, L"/Datei.txt", false, FALSE, TRUE, L"", L"Datei.txt", L"Pfad mit Dateiname und isPath = FALSE"},
    {5, L"", false, TRUE, FALSE, L"", L"", L"Leerer Pfad und isPath = TRUE"},
    {6, L"", false, FALSE, FALSE, L"", L"", L"Leerer Pfad und isPath = FALSE"},
    {7, L"/Verzeichnis7/Unter", true, TRUE, TRUE, L"Verzeichnis7/Unter", L"",
     L"Pfad mit doppelten Schrägstrichen und isPath = TRUE"},
    {8, L"/Verzeichnis A/Datei 1.txt", false, FALSE, TRUE, L"Verzeichnis A", L"Verzeichnis A/Datei 1.txt",
     L"Pfad mit Leerzeichen und Dateiname und isPath = FALSE"},
};
} // namespace

std::span<const BuildFilenameCase> TestBuildFilenameCases()
{
    return kTestBuildFilename;
}
std::span<const BuildFilenameCase> BuildFilenameCases()
{
    return kBuildFilename;
}
std::span<const WriteDirCase> WriteDirCases()
{
    return kWriteDir;
}
