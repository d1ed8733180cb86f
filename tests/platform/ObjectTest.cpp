/*
 * Checks the run-time class system of CObject with a small family of test classes that use the
 * different levels of declaration macro. The macros give a class a CRuntimeClass record with name,
 * size, schema and base, and the records form a list that can be searched by name. IsKindOf and
 * the downcast macros follow the base links, while CreateObject goes from a name to a new object.
 * The classes stand outside the tests because the checks share them.
 */
#include "platform/Object.h"
#include "platform/Arrays.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>

class CObjectTestShape : public CObject
{
    DECLARE_SERIAL(CObjectTestShape)
public:
    int m_sides = 0;
};
// The 3 is the schema number, the value that makes objects of this class report themselves as
// serializable.
IMPLEMENT_SERIAL(CObjectTestShape, CObject, 3)

class CObjectTestSquare : public CObjectTestShape
{
    // This level allows creation by name but brings no schema, although the base class has one.
    DECLARE_DYNCREATE(CObjectTestSquare)
public:
    // The value 4 lets a test see that creation by name ran this constructor and not just that of
    // the base.
    CObjectTestSquare() { m_sides = 4; }
};
IMPLEMENT_DYNCREATE(CObjectTestSquare, CObjectTestShape)

class CObjectTestView : public CObject
{
    // The lowest level: the class has a name and a base link but cannot be created by name.
    DECLARE_DYNAMIC(CObjectTestView)
};
IMPLEMENT_DYNAMIC(CObjectTestView, CObject)

// No declaration of its own: it answers the run-time class of its base.
class CObjectTestPlain : public CObjectTestShape
{
};

TEST(Object, RuntimeClassCarriesNameSchemaAndBase)
{
    const CRuntimeClass* shape = RUNTIME_CLASS(CObjectTestShape);
    EXPECT_STREQ(shape->m_lpszClassName, "CObjectTestShape");
    EXPECT_EQ(shape->m_wSchema, 3u);
    EXPECT_EQ(shape->m_pBaseClass, RUNTIME_CLASS(CObject));
    EXPECT_EQ(shape->m_nObjectSize, static_cast<int>(sizeof(CObjectTestShape)));
    // The schema is not inherited: the square derives from a class with schema 3 and is still
    // marked as not serializable.
    EXPECT_EQ(RUNTIME_CLASS(CObjectTestSquare)->m_wSchema, NOT_SERIALIZABLE_SCHEMA);
    EXPECT_EQ(RUNTIME_CLASS(CObject)->m_pBaseClass, nullptr);
    EXPECT_EQ(CObjectTestShape::GetThisClass(), shape);
}

TEST(Object, IsKindOfFollowsTheBaseChain)
{
    CObjectTestSquare square;
    CObjectTestPlain plain;
    struct Case
    {
        const CObject* object;
        const CRuntimeClass* pClass;
        BOOL expected;
    };
    // A null class is answered with FALSE. The plain object counts as a shape through its base but
    // not as a square, which is a sibling.
    const Case cases[] = {
        {&square, RUNTIME_CLASS(CObjectTestSquare), TRUE},
        {&square, RUNTIME_CLASS(CObjectTestShape), TRUE},
        {&square, RUNTIME_CLASS(CObject), TRUE},
        {&square, RUNTIME_CLASS(CObjectTestView), FALSE},
        {&square, nullptr, FALSE},
        {&plain, RUNTIME_CLASS(CObjectTestShape), TRUE},
        {&plain, RUNTIME_CLASS(CObjectTestSquare), FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.object->IsKindOf(c.pClass), c.expected) << c.object->GetRuntimeClass()->m_lpszClassName;
    EXPECT_EQ(plain.GetRuntimeClass(), RUNTIME_CLASS(CObjectTestShape));
}

TEST(Object, FromNameFindsClassesOfTheProgramAndOfThePlatformLibrary)
{
    const char* names[] = {"CObject",       "CObjectTestShape", "CObjectTestSquare", "CObjectTestView",
                           "CObArray",      "CStringArray",     "CDWordArray",       "CWordArray",
                           "CByteArray",    "CPtrArray",        "CUIntArray",        "CArchiveException",
                           "CFileException"};
    for (const char* name : names)
    {
        const CRuntimeClass* pClass = CRuntimeClass::FromName(name);
        ASSERT_NE(pClass, nullptr) << name;
        EXPECT_STREQ(pClass->m_lpszClassName, name);
    }
    // A wide name finds the same record as a narrow one.
    EXPECT_EQ(CRuntimeClass::FromName(L"CObjectTestShape"), RUNTIME_CLASS(CObjectTestShape));
    EXPECT_EQ(CRuntimeClass::FromName("CObjectTestShapes"), nullptr);
    // Names are compared exactly, so neither a longer name nor one in other case matches.
    EXPECT_EQ(CRuntimeClass::FromName("cobjecttestshape"), nullptr);
    // The cast picks the narrow overload, as a bare nullptr would fit both.
    EXPECT_EQ(CRuntimeClass::FromName(static_cast<LPCSTR>(nullptr)), nullptr);
}

TEST(Object, CreateObjectByNameMakesAnObjectOfThatClass)
{
    // The caller owns the new object, so it goes straight into a unique_ptr.
    std::unique_ptr<CObject> square(CRuntimeClass::CreateObject(L"CObjectTestSquare"));
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->GetRuntimeClass(), RUNTIME_CLASS(CObjectTestSquare));
    EXPECT_EQ(static_cast<CObjectTestSquare*>(square.get())->m_sides, 4);

    std::unique_ptr<CObject> array(RUNTIME_CLASS(CStringArray)->CreateObject());
    EXPECT_NE(DYNAMIC_DOWNCAST(CStringArray, array.get()), nullptr);

    EXPECT_EQ(CRuntimeClass::CreateObject("CObjectTestView"), nullptr); // run-time class only
    // An unknown name gives null, just like a known class that cannot be created.
    EXPECT_EQ(CRuntimeClass::CreateObject("CNoSuchClass"), nullptr);
}

TEST(Object, SerializableOnlyWithASchema)
{
    CObjectTestShape shape;
    CObjectTestSquare square;
    CObArray objects;
    CPtrArray pointers;
    EXPECT_TRUE(shape.IsSerializable());
    // IsSerializable goes by the object's own class, so the square says no where its base says
    // yes.
    EXPECT_FALSE(square.IsSerializable());
    EXPECT_TRUE(objects.IsSerializable());
    EXPECT_FALSE(pointers.IsSerializable());
}

TEST(Object, DynamicDowncastAnswersNullForOtherClasses)
{
    CObjectTestSquare square;
    CObjectTestView view;
    CObject* pSquare = &square;
    CObject* pView = &view;
    EXPECT_EQ(DYNAMIC_DOWNCAST(CObjectTestShape, pSquare), &square);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CObjectTestShape, pView), nullptr);
    // A null pointer comes back as null, so a caller needs just one check after the downcast.
    EXPECT_EQ(DYNAMIC_DOWNCAST(CObjectTestShape, static_cast<CObject*>(nullptr)), nullptr);
    EXPECT_EQ(STATIC_DOWNCAST(CObjectTestSquare, pSquare), &square);
}

TEST(Object, RegisteringAgainLeavesTheClassListIntact)
{
    // Entering a listed class a second time would close the list into a ring, and the
    // search for an unknown name would never end.
    EnsureClassesRegistered({RUNTIME_CLASS(CObjectTestShape), RUNTIME_CLASS(CObjectTestShape), nullptr});
    // Both classes were found by name in the tests above, so this call repeats entries too, this
    // time with CObject, the root of the base chain.
    EnsureClassesRegistered({RUNTIME_CLASS(CObjectTestView), RUNTIME_CLASS(CObject)});
    // This search has to run through the whole list to its end, so it returns just when the list
    // is not a ring.
    EXPECT_EQ(CRuntimeClass::FromName("CNoSuchClass"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CObjectTestShape"), RUNTIME_CLASS(CObjectTestShape));
    EXPECT_EQ(CRuntimeClass::FromName("CObjectTestView"), RUNTIME_CLASS(CObjectTestView));
}
