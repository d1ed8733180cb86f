// The keyword index's and the search pane's walks as a document answers them: the
// record enters itself under each of its keywords, and tests itself against the search
// of the chosen mode, adding a result row on a hit.

#include "documents/DocumentRecordVisitors.h"
#include "documents/Dokumentendatei.h"
#include "documents/RecognizedText.h"

#include "folders/SearchResultRows.h"
#include "foundation/system/files/Filename.h"
#include "foundation/system/jobs/Clock.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/splitting/SplitTexts.h"
#include "model/ContainsAllWords.h"
#include "model/DocumentVisitors.h"
#include "model/IProgressWindow.h"
#include "model/UpWalkVisitors.h"

#include <array>

namespace
{
// A keyword part longer than this also ends at its next blank.
constexpr int KeywordFieldLimit = 255;
// The progress text is shown at most this often, since the walk holds up the window.
constexpr ULONGLONG ProgressTextIntervalMs = 333;
// The mode without a date: its hits end the walk at the document.
constexpr int WithoutDateMode = 7;

ULONGLONG g_LastSearchText = 0;

bool ContainsImageExtensionAfterStart(CDokumentendatei& document)
{
    CString name = document.GetDateiname();
    name.MakeLower();
    for (const wchar_t* extension : {L".tif", L".jpg", L".gif"})
        if (name.Find(extension, 1) >= 1)
            return true;
    return false;
}

bool LacksRecognizedText(CDokumentendatei& document)
{
    return IsRecognizableImage(CFilename(document.GetFilePath())) && RecognizedTextFile(document).IsEmpty();
}

struct SearchMode
{
    bool (*IsHit)(CDokumentendatei& document, CspUpdateSearchInfo& search);
};

// In the order of the search pane's mode list.
constexpr std::array<SearchMode, 8> SearchModes{{
    // "Bezeichnung"
    {[](CDokumentendatei& d, CspUpdateSearchInfo& s)
     {
         return ContainsAllWords(d.GetBezeichnung(), s.Words) || ContainsAllWords(d.GetKeywort(), s.Words) ||
                ContainsAllWords(d.GetKommentar(), s.Words);
     }},
    // "Volltextsuche"
    {[](CDokumentendatei& d, CspUpdateSearchInfo& s)
     {
         return ContainsAllWords(d.GetBezeichnung(), s.Words) || ContainsAllWords(d.GetKeywort(), s.Words) ||
                RecognizedTextHoldsAllWords(d, s.Words, s.TextFiles);
     }},
    // "Kontrolle"
    {[](CDokumentendatei& d, CspUpdateSearchInfo&)
     { return ContainsImageExtensionAfterStart(d) && d.GetUberpruft() == 0 && d.GetLoschen() == 0; }},
    // "Überprüfen"
    {[](CDokumentendatei& d, CspUpdateSearchInfo&) { return d.GetNochMalUberprufen() != 0; }},
    // "zu löschende"
    {[](CDokumentendatei& d, CspUpdateSearchInfo&) { return d.GetLoschen() != 0; }},
    // "ohne Texterkennung"
    {[](CDokumentendatei& d, CspUpdateSearchInfo&) { return LacksRecognizedText(d); }},
    // "ohne Datei"
    {[](CDokumentendatei& d, CspUpdateSearchInfo&) { return !FileExists(d.GetFilePath()); }},
    // "Ohne Datumsangabe"
    {[](CDokumentendatei& d, CspUpdateSearchInfo&) { return d.GetDatumsangabe() == 0; }},
}};
} // namespace

int CDokumentendatei::AddToKeywordIndex(CSpider& visitor, int& next)
{
    next = 1;
    CKeywordMap* pMap = static_cast<CspUpdateIndex&>(visitor).GetKeywordMap();
    if (pMap == nullptr)
        return 1;
    CStringArray parts;
    StringToStringArray(m_Keywort, &parts, ';', KeywordFieldLimit);
    for (INT_PTR i = 0; i < parts.GetSize(); ++i)
    {
        const CString& keyword = parts[i];
        if (keyword.IsEmpty())
            continue;
        CKeywort_Eintrag* pEntry = nullptr;
        if (!pMap->Lookup(keyword, pEntry))
        {
            pEntry = new CKeywort_Eintrag; // the map's owner deletes it
            pMap->SetAt(keyword, pEntry);
        }
        pEntry->Documents.Add(this);
    }
    return 1;
}

int CDokumentendatei::MatchSearch(CSpider& visitor, int& next)
{
    auto& search = static_cast<CspUpdateSearchInfo&>(visitor);
    IProgressWindow* pProgress = search.GetProgress();
    if (pProgress != nullptr)
    {
        pProgress->PumpMessages();
        if (pProgress->Cancelled())
        {
            next = 1;
            return 1;
        }
    }
    const int mode = search.GetMode();
    if (mode >= 0 && mode < static_cast<int>(SearchModes.size()) && SearchModes[mode].IsHit(*this, search))
    {
        CttOrdnerinfo location;
        AcceptToTop(&location);
        AddSearchResultRow(GetDateText(), m_Bezeichnung, location.GetInfo(), m_Dateiname, this);
        ++search.Hits;
    }
    if (mode == WithoutDateMode)
        return 1;
    search.SetExamined(search.GetExamined() + 1);
    if (pProgress != nullptr)
    {
        pProgress->SetPos(search.GetExamined());
        const ULONGLONG now = CurrentTick();
        if (now - g_LastSearchText > ProgressTextIntervalMs)
        {
            g_LastSearchText = now;
            CString text;
            text.Format(L"%d untersuchte Dokumente, %d Dokumente gefunden.", search.GetExamined(), search.Hits);
            pProgress->SetText(text);
        }
    }
    next = 1;
    return 1;
}
