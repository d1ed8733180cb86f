#include "documents/RecognizedText.h"

#include "documents/DocumentServices.h"
#include "documents/Dokumentendatei.h"
#include "documents/SideFiles.h"
#include "foundation/system/files/Filename.h"
#include "foundation/system/files/TextFileReading.h"
#include "foundation/system/files/TextFileSearch.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "model/ContainsAllWords.h"

namespace
{
void AppendRecognizedTextOf(CDokumentendatei& document, CString& result)
{
    const CString text = ReadRecognizedText(document);
    if (!result.IsEmpty() && !text.IsEmpty())
        result += L"\r\n";
    result += text;
}

// Asks each place of the recognised text in turn whether it holds the text: the side
// file's place (it ends in ".txt" already), the same with ".TXT", then both beside the
// sanitised path. Answers the first place that says yes; a place is built only when the
// one before it said no.
template <class Holds> CString FirstPlaceThat(CDokumentendatei& document, Holds holds)
{
    auto placeOrUpper = [&holds](const CString& place)
    {
        if (holds(place))
            return place;
        const CString upper = PathWithExtension(place, L"TXT");
        return holds(upper) ? upper : CString();
    };
    if (CString path = placeOrUpper(SideFilePath(document, SideFile::RecognizedText)); !path.IsEmpty())
        return path;
    return placeOrUpper(*SecondSideFilePath(document, SideFile::RecognizedText));
}
} // namespace

CString RecognizedTextFile(CDokumentendatei& document)
{
    return FirstPlaceThat(document, [](const CString& place) { return FileExists(place) != FALSE; });
}

bool IsRecognizableImage(const CFilename& path)
{
    return path.HasExtension(L"tif") || path.HasExtension(L"jpg") || path.HasExtension(L"png");
}

CString ReadRecognizedText(CDokumentendatei& document)
{
    // Reading is tried first; only a place that cannot be read is asked whether it is
    // there, so a text beside its file costs one look. The text stays empty when the
    // file that is there cannot be read.
    CString text;
    FirstPlaceThat(document, [&text](const CString& place)
                   { return ReadTextFile(place, text) != FALSE || FileExists(place) != FALSE; });
    return text;
}

bool RecognizedTextHoldsAllWords(CDokumentendatei& document, const CStringArray& words, TextFileSearch& files)
{
    // The places are asked as ReadRecognizedText asks them; where none is there the
    // text is the empty one.
    bool holds = ContainsAllWords(CString(), words);
    FirstPlaceThat(document,
                   [&](const CString& place)
                   {
                       const TextFileSearch::Answer answer = files.Search(place, words);
                       if (answer == TextFileSearch::Answer::Unreadable)
                           return FileExists(place) != FALSE;
                       holds = answer == TextFileSearch::Answer::HoldsAll;
                       return true;
                   });
    return holds;
}

CString GetRecognizedText(CTreeEntry* pRecord)
{
    CString result;
    if (auto* pDocument = DYNAMIC_DOWNCAST(CDokumentendatei, pRecord))
        AppendRecognizedTextOf(*pDocument, result);
    ForEachDokumentendatei(pRecord,
                           [&result](CDokumentendatei* pBelow)
                           {
                               AppendRecognizedTextOf(*pBelow, result);
                               return true;
                           });
    return result;
}
