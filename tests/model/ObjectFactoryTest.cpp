/*
 * Checks the factory that turns a type name into a new object. A name must be in a fixed table and
 * have a class registered for it, otherwise creation answers null; registering throws when the
 * name is outside the table or already taken.
 */
#include "XmlTestRecords.h"

#include "model/DataNote.h"
#include "model/ObjectFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

TEST(ObjectFactory, HoldsTheTypeNamesInTableOrder)
{
    const auto names = TreeObjectTypeNames();
    ASSERT_EQ(names.size(), 33u);
    EXPECT_STREQ(names[0], L"DataNote");
    EXPECT_STREQ(names[6], L"Dokumentendatei");
    EXPECT_STREQ(names[10], L"Ordner");
    EXPECT_STREQ(names[16], L"Export");
    EXPECT_STREQ(names[32], L"Layouteinstellungen");
}

TEST(ObjectFactory, CreatesARegisteredRecordWithoutDocumentOrParent)
{
    // The new object belongs to the caller, as no parent or document holds it yet.
    std::unique_ptr<CObject> object(CreateTreeObjectByTypeName(L"Ordner"));
    auto* pFolder = dynamic_cast<CXmlTestFolder*>(object.get());
    ASSERT_NE(pFolder, nullptr);
    EXPECT_EQ(pFolder->GetParent(), nullptr);
    EXPECT_EQ(pFolder->GetParentArray(), nullptr);
    EXPECT_EQ(pFolder->GetDocumentLink(), nullptr);
    EXPECT_EQ(pFolder->GetDataNote(), nullptr);
}

TEST(ObjectFactory, CreatesADataNoteThatIsNoRecord)
{
    std::unique_ptr<CObject> object(CreateTreeObjectByTypeName(L"DataNote"));
    ASSERT_NE(object, nullptr);
    // A created object need not be a tree record, so a caller has to check its class before
    // casting it to CTreeEntry.
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CDataNote)));
    EXPECT_FALSE(object->IsKindOf(RUNTIME_CLASS(CTreeEntry)));
}

TEST(ObjectFactory, AnswersNullForNamesOutsideTheTableOrNotRegistered)
{
    // Names are compared exactly: a different case or one extra blank is enough to miss "Ordner".
    for (const wchar_t* name : {L"ordner", L"", L" Ordner", L"Ordner ", L"CMappe", L"Projekt"})
        EXPECT_EQ(CreateTreeObjectByTypeName(name), nullptr) << CStringA(CString(name)).GetString();
}

TEST(ObjectFactory, RefusesANameOutsideTheTableAndASecondClassForAName)
{
    EXPECT_THROW(TreeObjectTypeRegistration<CXmlTestFolder>(L"Folder"), std::invalid_argument);
    // "Ordner" already stands for CXmlTestFolder, so the second registration is refused and the
    // first one stays in force.
    EXPECT_THROW(RegisterTreeObjectType(L"Ordner", []() -> CObject* { return nullptr; }), std::invalid_argument);
}
