// A project whose archive points at a generated tree: opening it takes the tree in,
// writing nothing there, and saving and reopening gives the same records.

#include "ReconcileTestSupport.h"

#include <functional>

namespace
{
// Every folder and document below the record, indented by depth, in list order.
CString Dump(CTreeEntry* pEntry, int depth = 0)
{
    CString text;
    // Writes one line per child and goes down into folders only, so follow pages of a document do
    // not appear in the text.
    auto list = [&](CObArray* pList)
    {
        for (INT_PTR i = 0; i < pList->GetSize(); ++i)
        {
            auto* pChild = static_cast<CTreeEntry*>(pList->GetAt(i));
            const bool folder = DYNAMIC_DOWNCAST(COrdner, pChild) != nullptr;
            const CString name = folder ? pChild->GetDisplayName() : pChild->GetFieldText(L"Bezeichnung");
            // Two spaces per level: a document at depth 2 starts with four. A folder has no
            // Dateiname, so its line ends in a space, as in "Ordner Eingang ".
            text += CString(std::wstring(static_cast<size_t>(depth) * 2, L' ').c_str()) + pChild->GetTypeName() +
                    L" " + name + L" " + pChild->GetFieldText(L"Dateiname") + L"\n";
            if (auto* pFolder = DYNAMIC_DOWNCAST(COrdner, pChild))
                text += Dump(pFolder, depth + 1);
        }
    };
    // Sub-folders come before documents at each level. An entry that is neither folder nor archive
    // gives an empty text.
    if (auto* pFolder = DYNAMIC_DOWNCAST(COrdner, pEntry))
    {
        list(pFolder->GetOrdnerList());
        list(pFolder->GetDokumente());
    }
    else if (auto* pArchive = DYNAMIC_DOWNCAST(CVerzeichnis, pEntry))
    {
        list(pArchive->GetOrdnerList());
        list(pArchive->GetDokumente());
    }
    return text;
}
} // namespace

TEST_F(ReconcileTest, OpeningAProjectTakesInItsArchiveAndReopeningGivesTheSameTree)
{
    for (const char* name : {"Bild0001.tif", "Bild0002.tif", "Eingang/Brief.pdf", "Eingang/2024/Rechnung.pdf",
                             "Eingang/2024/Q1/Beleg.pdf", "Ablage/Vertrag.pdf", "Ablage/notiz.txt"})
        MakeFile(name);
    m_pArchive->SetBezeichnung(L"Archiv");
    // Saved with the project, this makes opening it take in the files of the archive's directory.
    m_pArchive->Setsofort_auf_Dokumente_untersuchen(1);
    // The project file lives in a scratch folder of its own, so saving it does not change the
    // listing of the archive's tree.
    CScratchFolder projectFolder;
    const CString projectFile = FromUTF8(projectFolder / "Akten.orp");
    ASSERT_TRUE(m_Document->OnSaveDocument(projectFile));
    // Taken before the project is opened, to show that taking the files in writes nothing beside
    // them.
    const auto before = TreeListing();

    auto opened = std::make_unique<CORVA_Dokument>();
    ASSERT_TRUE(opened->OnOpenDocument(projectFile));
    auto* pArchive = static_cast<CVerzeichnis*>(opened->GetProjekt()->GetVerzeichnisse()->GetAt(0));
    const CString tree = Dump(pArchive);
    EXPECT_EQ(TreeListing(), before);
    // Files of every depth, in the directory's listing order: compare without order.
    for (const wchar_t* line : {L"Dokumentendatei Bild0001 Bild0001.tif\n", L"Dokumentendatei Bild0002 Bild0002.tif\n",
                                L"Ordner Eingang \n", L"  Dokumentendatei Brief Brief.pdf\n", L"  Ordner 2024 \n",
                                L"    Dokumentendatei Rechnung Rechnung.pdf\n", L"    Ordner Q1 \n",
                                L"      Dokumentendatei Beleg Beleg.pdf\n", L"Ordner Ablage \n",
                                L"  Dokumentendatei Vertrag Vertrag.pdf\n"})
        EXPECT_GE(tree.Find(line), 0) << ToUTF8(line) << "in\n" << ToUTF8(tree);
    // The text file lies next to Vertrag.pdf but must not become a document.
    EXPECT_LT(tree.Find(L"notiz"), 0);

    // This time the project is saved with the records that opening has added.
    ASSERT_TRUE(opened->OnSaveDocument(projectFile));
    auto reopened = std::make_unique<CORVA_Dokument>();
    ASSERT_TRUE(reopened->OnOpenDocument(projectFile));
    // The archive still points at the same tree, so a second opening must recognise the saved
    // records and not add them again. The comparison covers order, names and depth.
    EXPECT_EQ(Dump(static_cast<CVerzeichnis*>(reopened->GetProjekt()->GetVerzeichnisse()->GetAt(0))), tree);
}
