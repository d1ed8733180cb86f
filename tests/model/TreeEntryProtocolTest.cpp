/*
 * Pins down the answers that CTreeEntry gives when a record class overrides little or nothing, and
 * the behaviour of its map of named objects. Small derived classes replace single virtual methods,
 * so the tests show which base methods build on others. The map tests fill the table through a
 * derived class and then look up, list, visit and remove entries, with the ownership of the stored
 * objects depending on how they are removed.
 */
#include "../foundation/system/CStringPrinter.h"

#include "model/TreeEntry.h"

#include <gtest/gtest.h>

namespace
{
// A record class that answers only its display name.
class CNamedEntry : public CTreeEntry
{
public:
    CString GetDisplayName() override { return L"Ordner 1"; }
    CString GetTypeName() override { return L"Ordner"; }
};

// A record class that ignores its named-object map.
class CMaplessEntry : public CTreeEntry
{
public:
    CObject* GetNamedObject(int /*number*/) override { return nullptr; }
};
} // namespace

TEST(TreeEntryProtocol, TheNamesOfAClassThatAnswersOnlyItsDisplayNameAreTheDisplayName)
{
    CNamedEntry entry;
    // The four name methods are not overridden, so each falls back to the virtual GetDisplayName.
    // The type name copy follows GetTypeName instead.
    EXPECT_EQ(entry.GetName(), CString(L"Ordner 1"));
    EXPECT_EQ(entry.GetQualifiedName(), CString(L"Ordner 1"));
    EXPECT_EQ(entry.GetReferenceName(), CString(L"Ordner 1"));
    EXPECT_EQ(entry.GetReferenceText(), CString(L"Ordner 1"));
    EXPECT_EQ(entry.GetTypeNameCopy(), CString(L"Ordner"));
}

TEST(TreeEntryProtocol, TheBaseAnswers)
{
    CTreeEntry entry;
    // These values are what a derived class inherits for every method it leaves out, so changing
    // one in the base changes all such classes.
    EXPECT_EQ(entry.GetDisplayName(), CString(L"***"));
    EXPECT_EQ(entry.GetIconFile(), CString(L"default.jpg"));
    EXPECT_EQ(entry.GetColour(), 0xFFFFFFu);
    EXPECT_EQ(entry.GetHelpPage(), CString());
    EXPECT_EQ(entry.GetTypeName(), CString());
    EXPECT_EQ(entry.GetImageIndex(), 0);
    EXPECT_EQ(entry.CanDelete(), 1);
    EXPECT_EQ(entry.IsVisible(), 1);
    EXPECT_EQ(entry.CanContain(&entry), 0);
    // A result of 0 says that the command was not handled. The null in the next call shows that
    // the base can be asked without a command UI object.
    EXPECT_EQ(entry.OnCommand(100), 0);
    EXPECT_EQ(entry.OnUpdateCommand(100, nullptr), 0);
    EXPECT_EQ(entry.GetContextMenu(), nullptr);
    EXPECT_EQ(entry.GetFormViewClass(), nullptr);
    EXPECT_EQ(entry.GetClipboardFormat(), 0u);
    EXPECT_EQ(entry.SetFieldText(L"Bezeichner", L"x"), 0);
    EXPECT_EQ(entry.AddCopyOf(&entry), nullptr);
    EXPECT_EQ(entry.GetNotify(), 1);
    EXPECT_EQ(entry.GetMarked(), 0);
    EXPECT_EQ(entry.IsNew(), 0);
    EXPECT_EQ(entry.GetEditing(), 0);
    EXPECT_EQ(entry.GetSpare(), 0);
    entry.ToggleMark();
    entry.ToggleMark();
    EXPECT_EQ(entry.GetMarked(), 1); // the base only ever sets the mark
}

TEST(TreeEntryProtocol, TheRuntimeClassIsCreatableWithSchemaOne)
{
    CRuntimeClass* runtimeClass = CRuntimeClass::FromName("CTreeEntry");
    // The lookup goes by the class name as text, so renaming the class breaks it even if the code
    // still compiles.
    ASSERT_EQ(runtimeClass, RUNTIME_CLASS(CTreeEntry));
    EXPECT_EQ(runtimeClass->m_wSchema, 1u);
    CObject* created = runtimeClass->CreateObject();
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->IsKindOf(RUNTIME_CLASS(CTreeEntry)));
    // CreateObject allocates on the heap and the caller owns the result.
    delete created;
}

TEST(TreeEntryProtocol, NamedObjectsAreFoundByTheirNumberAndRemovedByName)
{
    CTreeEntry entry;
    CStringArray names;
    entry.GetObjectNames(names);
    EXPECT_EQ(names.GetSize(), 0);
    // The number is looked up in an empty map here, so null means that there is no such entry, and
    // the removal below reports 0.
    EXPECT_EQ(entry.GetNamedObject(12), nullptr);
    EXPECT_EQ(entry.RemoveNamedObject(L"12", TRUE), 0);
}

// Nothing in the program fills the map, so a derived test record reaches it the way
// record classes would: through their own operations on the protected table.
TEST(TreeEntryProtocol, NamedObjectMapOperations)
{
    class CMapEntry : public CTreeEntry
    {
    public:
        // Stores the bare pointer under the name. Who deletes the object is decided later, by the
        // flag given on removal.
        void Put(const wchar_t* name, CObject* object) { NamedObjects().SetAt(name, object); }
    };
    CMapEntry entry;
    auto* kept = new CTreeEntry;
    auto* deleted = new CTreeEntry;
    entry.Put(L"12", kept);
    entry.Put(L"leer", nullptr);
    entry.Put(L"weg", deleted);

    // The number is turned into its decimal text to form the key: 12 finds the entry stored as
    // "12".
    EXPECT_EQ(entry.GetNamedObject(12), kept);
    CStringArray names;
    entry.GetObjectNames(names);
    // An entry with a null object still counts, so "leer" is listed here and visited below.
    ASSERT_EQ(names.GetSize(), 3);
    EXPECT_EQ(names[0], CString(L"12"));
    EXPECT_EQ(names[2], CString(L"weg"));

    std::vector<CString> visited;
    entry.ForEachNamedObject([&visited](CObject*, const CString& name) { visited.push_back(name); });
    EXPECT_EQ(visited, (std::vector<CString>{L"12", L"leer", L"weg"}));

    EXPECT_EQ(entry.RemoveNamedObjectEntry(kept), 0); // a given object is not looked for
    // Null does match: the call removes the "leer" entry, whose object is null. The repeated call
    // finds no further null entry and returns 0.
    EXPECT_EQ(entry.RemoveNamedObjectEntry(nullptr), 1);
    EXPECT_EQ(entry.RemoveNamedObjectEntry(nullptr), 0);

    EXPECT_EQ(entry.RemoveNamedObject(L"weg", TRUE), 1); // deleted with it
    // FALSE takes out only the entry and leaves the object alive, so the test has to delete it
    // itself.
    EXPECT_EQ(entry.RemoveNamedObject(L"12", FALSE), 1);
    EXPECT_EQ(entry.GetNamedObject(12), nullptr);
    delete kept;

    CMaplessEntry mapless;
    EXPECT_EQ(mapless.GetNamedObject(12), nullptr);
}
