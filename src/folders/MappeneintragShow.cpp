// Showing a selected binder entry's file in the viewer and its recognised text in the
// preview pane.

#include "folders/Mappeneintrag.h"

#include "foundation/system/files/TextFileReading.h"
#include "foundation/system/jobs/JobList.h"
#include "model/CurrentDocument.h"
#include "shell/JbNeueZeichnungAnzeigen.h"
#include "shell/ShellPanes.h"

#include <filesystem>
#include <system_error>

CString RecognizedTextName(const CString& path)
{
    const int slash = path.ReverseFind(L'/');
    const CString folder = slash >= 0 ? path.Left(slash + 1) : CString();
    const CString name = path.Mid(slash + 1);
    const int dot = name.ReverseFind(L'.');
    if (dot < 0)
        return CString();
    // Only images have their recognised text beside them; other files are no text.
    const CString extension = name.Mid(dot);
    if (extension.CompareNoCase(L".tif") != 0 && extension.CompareNoCase(L".jpg") != 0)
        return CString();
    const CString wanted = name.Left(dot) + L".txt";
    // The text file may differ from the image in case only.
    std::error_code error;
    const std::filesystem::path directory(ToUTF8(folder.IsEmpty() ? CString(L".") : folder));
    for (const auto& item : std::filesystem::directory_iterator(directory, error))
    {
        const CString found = FromUTF8(item.path().filename().string());
        if (found.CompareNoCase(wanted) == 0 && item.is_regular_file(error))
            return folder + found;
    }
    return CString();
}

void CMappeneintrag::ShowRecognizedText()
{
    const CString textFile = RecognizedTextName(m_Dateiname);
    if (textFile.IsEmpty())
        return;
    CString text;
    if (!ReadTextFile(textFile, text))
        return;
    if (IPreviewPane* pPreview = GetShellPanes().GetPreview())
        pPreview->ShowSummaryText(text);
}

void ShowBinderEntryFile(CTreeEntry* pEntry, CObject* /*pSubscriber*/)
{
    auto* pMappeneintrag = DYNAMIC_DOWNCAST(CMappeneintrag, pEntry);
    if (pMappeneintrag == nullptr || pMappeneintrag->GetDateiname().IsEmpty())
        return;
    const CString path = pMappeneintrag->GetDateiname();
    // The viewer shows the entry's file now, no document record's.
    g_pCurrentDocument = nullptr;
    auto* pJob = new CjbNeueZeichnungAnzeigen(path, pMappeneintrag); // the job list's once taken
    if (!AddOrMergeJob(pJob))
        delete pJob;
    pMappeneintrag->ShowRecognizedText();
}
