// The archive classes of the whole program and their schema numbers.

#include "app/ui/ProgramRegistrations.h"
#include "foundation/system/objects/StringToString.h"
#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "platform/MemFile.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
// The framework writes these with schema 0 into every project file, so they keep it.
const std::set<std::string> frameworkCollections = {"CObArray", "CStringArray", "CDWordArray", "CWordArray",
                                                     "CByteArray"};
// These also read their files' older schema 0, on which one of their layouts depends, so
// they carry the versionable mark beside their schema 1.
const std::set<std::string> versionableClasses = {"CExport_Feld"};

std::set<std::string> RegisteredClassNames()
{
    std::set<std::string> names;
    for (const CRuntimeClass* pClass : GetRegisteredClasses())
        names.insert(pClass->m_lpszClassName);
    return names;
}

// A new-class record of CStringToString with the given schema and nothing after it.
std::vector<BYTE> StringToStringWithSchema(BYTE schema)
{
    const std::string name = "CStringToString";
    std::vector<BYTE> bytes = {0xFF, 0xFF, schema, 0x00, static_cast<BYTE>(name.size()), 0x00};
    bytes.insert(bytes.end(), name.begin(), name.end());
    return bytes;
}
} // namespace

TEST(ProgramClassSchemas, OurSerialisableClassesCarrySchemaOneAndTheFrameworksCollectionsZero)
{
    RegisterProgramClassesAndSelfTests();
    const std::set<std::string> names = RegisteredClassNames();
    for (const char* known : {"CStringToString", "CTreeEntry", "CObArray", "CStringTable"})
        EXPECT_TRUE(names.contains(known)) << known;
    for (const CRuntimeClass* pClass : GetRegisteredClasses())
    {
        if (pClass->m_wSchema == NOT_SERIALIZABLE_SCHEMA)
            continue;
        const UINT schema = frameworkCollections.contains(pClass->m_lpszClassName) ? 0 : 1;
        const UINT mark = versionableClasses.contains(pClass->m_lpszClassName) ? VERSIONABLE_SCHEMA : 0;
        EXPECT_EQ(pClass->m_wSchema, schema | mark) << pClass->m_lpszClassName;
    }
}

TEST(ProgramClassSchemas, AnArchiveNamingAClassWithAnotherSchemaIsRefused)
{
    RegisterProgramClassesAndSelfTests();
    // Written by hand: a class record as the framework stores it, with schema 2.
    std::vector<BYTE> bytes = StringToStringWithSchema(2);
    CMemFile file;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    int cause = -1;
    try
    {
        CObject* pObject = ar.ReadObject(RUNTIME_CLASS(CStringToString));
        delete pObject;
    }
    catch (CArchiveException* e)
    {
        cause = e->m_cause;
        e->Delete();
    }
    EXPECT_EQ(cause, CArchiveException::badSchema);
}

TEST(ProgramClassSchemas, TheSameClassWithSchemaOneReadsBack)
{
    CStringToString written(L"Ordner", L"Akten");
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << &written;
        ar.Close();
    }
    file.SeekToBegin();
    std::vector<BYTE> head(3);
    file.Read(head.data(), 3);
    EXPECT_EQ(head, (std::vector<BYTE>{0xFF, 0xFF, 0x01}));
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    CObject* pObject = ar.ReadObject(RUNTIME_CLASS(CStringToString));
    ASSERT_NE(pObject, nullptr);
    auto* pRead = static_cast<CStringToString*>(pObject);
    EXPECT_EQ(pRead->GetFirst(), CString(L"Ordner"));
    EXPECT_EQ(pRead->GetSecond(), CString(L"Akten"));
    delete pObject;
}
