/*
 * Checks that an object is cloned by storing it in an archive and loading it back, and that its
 * image holds the bytes of Serialize alone. A probe class notes the archive's name in a shared
 * list whenever it is stored or loaded, which shows the path a clone took.
 */
#include "../CStringPrinter.h"

#include "foundation/system/objects/ArchiveImages.h"
#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Records the name of every archive it is written to or read from.
class CArchiveNameProbe : public CObject
{
    DECLARE_SERIAL(CArchiveNameProbe)
public:
    void Serialize(CArchive& ar) override
    {
        names().push_back(ar.m_strFileName);
        if (ar.IsStoring())
            ar << m_nValue;
        else
            ar >> m_nValue;
    }
    // The list belongs to the class because the clone is created inside the tested call. A test
    // that counts entries must clear it first.
    static std::vector<CString>& names()
    {
        static std::vector<CString> seen;
        return seen;
    }
    LONG m_nValue = 0;
};
IMPLEMENT_SERIAL(CArchiveNameProbe, CObject, 1)

// Records skip their after-load work when they see they are being copied.
TEST(ArchiveImages, ClonesGoThroughArchivesNamedDot)
{
    CArchiveNameProbe::names().clear();
    CArchiveNameProbe probe;
    probe.m_nValue = 1234;
    std::unique_ptr<CObject> clone(CloneByArchiveImage(probe, RUNTIME_CLASS(CArchiveNameProbe)));
    auto* pClone = DYNAMIC_DOWNCAST(CArchiveNameProbe, clone.get());
    ASSERT_NE(pClone, nullptr);
    EXPECT_NE(pClone, &probe);
    EXPECT_EQ(pClone->m_nValue, 1234);
    // One entry comes from storing the probe, the other from loading the clone.
    EXPECT_EQ(CArchiveNameProbe::names(), (std::vector<CString>{L".", L"."}));
}

TEST(ArchiveImages, ImageHoldsOnlyWhatSerializeWrites)
{
    CArchiveNameProbe probe;
    probe.m_nValue = 0x01020304;
    // A LONG gives four bytes, lowest first, with no class name or tag ahead of them.
    EXPECT_EQ(ArchiveImageOf(probe), (std::vector<BYTE>{0x04, 0x03, 0x02, 0x01}));
}
