// A project whose document holds a follow-up, opened by a program that knows no
// follow-up class: the open fails with the archive's bad-class message and the project
// that is open stays as it was. No follow-up class is linked into this program.
#include "../../project/ProjectTestSupport.h"

#include "documents/DocumentClassRegistration.h"
#include "documents/Dokumentendatei.h"
#include "documents/WiedervorlageSeam.h"
#include "platform/Exceptions.h"
#include "platform/MessageBox.h"

namespace
{
// Writes itself as a follow-up does, under the follow-up's class name, but its class
// is in no class list: the program cannot create it when reading.
class CUnknownFollowUp : public CTreeEntry
{
public:
    CRuntimeClass* GetRuntimeClass() const override { return &s_Class; }
    void Serialize(CArchive& ar) override { ar << 1 << CString(L"Zahlung prüfen"); }

private:
    static CRuntimeClass s_Class;
};

CRuntimeClass CUnknownFollowUp::s_Class{"CWiedervorlage", sizeof(CUnknownFollowUp), 1, nullptr,
                                        RUNTIME_CLASS(CTreeEntry), nullptr};

class UnknownFollowUpTest : public ProjectTest
{
protected:
    UnknownFollowUpTest() { EnsureDocumentClassesRegistered(); }
};
} // namespace

TEST_F(UnknownFollowUpTest, AProjectWithAFollowUpFailsToOpenAndTheOpenProjectStays)
{
    ASSERT_EQ(CRuntimeClass::FromName("CWiedervorlage"), nullptr);
    CORVA_Dokument written;
    CVerzeichnis* pArchive = AddArchive(written.GetProjekt());
    auto* pRecord = new CDokumentendatei; // owned by the archive's list
    CObArray* pList = pArchive->GetDokumente();
    CTreeEntry::AttachAsChild(pRecord, pList, pArchive, 0);
    pRecord->SetDateiname(L"B000001.tif");
    auto* pFollowUp = new CUnknownFollowUp; // owned by the record's list
    CTreeEntry::AttachAsChild(pFollowUp, *pRecord->GetWiedervorlagenMember(), pRecord, 0);
    const std::string withFollowUp = Saved(written);
    ASSERT_NE(withFollowUp.find("CWiedervorlage"), std::string::npos);
    const std::string path = m_Folder / "with_follow_up.orp";
    CScratchFolder::Write(path, withFollowUp);

    std::unique_ptr<CORVA_Dokument> open = Opened(ReadProjectGolden("project_two_archives.orp"));
    ScopedMessageBoxScript script;
    CORVA_Dokument failing;
    EXPECT_FALSE(failing.OnOpenDocument(CString(path.c_str())));
    ASSERT_EQ(script.Shown().size(), 1u);
    const CArchiveException badClass(CArchiveException::badClass, CString(path.c_str()));
    EXPECT_FALSE(badClass.GetErrorMessageText().IsEmpty());
    EXPECT_EQ(script.Shown()[0], badClass.GetErrorMessageText());
    EXPECT_FALSE(failing.GetProjekt()->HasVerzeichnisse());
    EXPECT_EQ(Saved(*open), ReadProjectGolden("project_two_archives.orp"));
    EXPECT_EQ(CScratchFolder::Read(path), withFollowUp);
}
