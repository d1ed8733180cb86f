// "Kopieren" and "Einfügen" of binders through the desktop clipboard.
#include "../BinderTestSupport.h"

#include "folders/Mappe.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/ui/WxAdapters.h"
#include "project/DataObjectText.h"
#include "support/ClipboardByName.h"

namespace
{
// Copies a binder to the desktop clipboard and pastes it behind another one, using the same
// commands as the menu. AddBinder builds the archive's list in call order, and the test then
// checks the clipboard text and the list positions after pasting.
class BinderClipboardWindowTest : public FolderTreeTest
{
protected:
    // This body runs before the base fixture is torn down, so the jobs are gone while the
    // inherited archive and document still exist.
    ~BinderClipboardWindowTest() override { GetJobList().RemoveAllJobs(); }

    CMappe* AddBinder(const CString& name)
    {
        auto* pBinder = new CMappe; // the archive's
        pBinder->SetBezeichnung(name);
        CObArray* pList = m_pArchive->GetMappen();
        CTreeEntry::AttachAsChild(pBinder, pList, m_pArchive, 0);
        pBinder->SetDocument(m_Document.get());
        return pBinder;
    }
};
} // namespace

TEST_F(BinderClipboardWindowTest, KopierenPutsMappeXmlOnTheClipboardAndEinfuegenInsertsACopyAfterTheTarget)
{
    InstallWxAdapters();
    CMappe* pSource = AddBinder(L"Quelle");
    AppendEntry(*pSource, NewEntry(1, L"Bild", L"", L"/d/Bild1.tif"))->SetDocument(m_Document.get());
    CMappe* pTarget = AddBinder(L"Ziel");
    AddBinder(L"Ende");

    EXPECT_EQ(pSource->OnCommand(ID_MAPPE_KOPIEREN), 0);
    const CString onClipboard = Utf16DataText(ReadClipboardByName("Mappe_xml"));
    // The expected text is built after the command, so copying must leave the binder's own content
    // as it was.
    EXPECT_EQ(onClipboard, pSource->BuildClipboardXml());

    EXPECT_EQ(pTarget->OnCommand(ID_MAPPE_EINFUEGEN), 0);
    CObArray* pList = m_pArchive->GetMappen();
    ASSERT_EQ(pList->GetSize(), 4);
    // Before pasting, Quelle, Ziel and Ende stand at 0, 1 and 2. The copy goes in behind Ziel at 2
    // and moves Ende to 3.
    auto* pCopy = DYNAMIC_DOWNCAST(CMappe, pList->GetAt(2));
    ASSERT_NE(pCopy, nullptr);
    EXPECT_NE(pCopy, pSource);
    EXPECT_EQ(pCopy->GetBezeichnung(), CString(L"Quelle"));
    ASSERT_EQ(pCopy->GetMappeneintraege()->GetSize(), 1);
    EXPECT_EQ(EntryAt(*pCopy, 0)->GetDateiname(), CString(L"/d/Bild1.tif"));
    EXPECT_EQ(static_cast<CMappe*>(pList->GetAt(3))->GetBezeichnung(), CString(L"Ende"));
}
