#pragma once
// The root of the program's object classes: run-time class information, creation by
// class name and archiving with a schema number.
//
// A class takes part with one pair of macros, the DECLARE_ form first in the class body
// and the IMPLEMENT_ form in the class's own .cpp file:
//   DECLARE_DYNAMIC / IMPLEMENT_DYNAMIC     run-time class only (IsKindOf, downcasts)
//   DECLARE_DYNCREATE / IMPLEMENT_DYNCREATE  also creatable by name (CreateObject)
//   DECLARE_SERIAL / IMPLEMENT_SERIAL        also archived with its schema number
// Every such class is entered into the class list that FromName searches when the
// program starts (static initialisation of the class's .cpp file). A .cpp file with
// IMPLEMENT_SERIAL includes "platform/Archive.h".
//
// Linking from static libraries: the DECLARE_ macro makes GetRuntimeClass the class's
// first virtual function, so the class's vtable, its class record and its registration
// all live in the .cpp file of IMPLEMENT_. Any code that constructs the class pulls that
// file in, and with it the registration. A class that only archives create (nothing in
// the program names it) must be named once in code that is always linked, for example
// with EnsureClassesRegistered({RUNTIME_CLASS(CStringTable), ...}) at start-up.

#include "platform/WinTypes.h"

#include <initializer_list>
#include <vector>

class CArchive;
class CObject;

// Ored into a schema number: objects of older schemas are read, and Serialize asks
// CArchive::GetObjectSchema which one it has.
constexpr UINT VERSIONABLE_SCHEMA = 0x80000000;
// The schema of classes that cannot be archived.
constexpr UINT NOT_SERIALIZABLE_SCHEMA = 0xFFFF;

struct CRuntimeClass
{
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                  // 0xFFFF: not serializable
    CObject* (*m_pfnCreateObject)(); // null: not creatable by name
    CRuntimeClass* m_pBaseClass;
    CRuntimeClass* m_pNextClass; // the class list; set by registration

    // A new object of the class; null when the class is not creatable or memory runs out.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;

    static CRuntimeClass* FromName(LPCSTR lpszClassName);
    static CRuntimeClass* FromName(LPCWSTR lpszClassName);
    static CObject* CreateObject(LPCSTR lpszClassName);
    static CObject* CreateObject(LPCWSTR lpszClassName);

    // The class record as archives carry it: WORD schema, WORD name length, the name.
    void Store(CArchive& ar) const;
    // Reads that record; null when the name is too long or unknown.
    static CRuntimeClass* Load(CArchive& ar, UINT* pwSchemaNum);
};

// Adds the classes to the class list unless they are there; see the linking note above.
void EnsureClassesRegistered(std::initializer_list<CRuntimeClass*> classes);
// Every class in the class list, the last registered first.
std::vector<const CRuntimeClass*> GetRegisteredClasses();

// Registers one class at static initialisation; IMPLEMENT_ macros define one per class.
struct ClassRegistration
{
    explicit ClassRegistration(CRuntimeClass* pClass);
};

class CObject
{
public:
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;

    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

    BOOL IsSerializable() const;
    BOOL IsKindOf(const CRuntimeClass* pClass) const;

    // Writes or reads the object's own data; the base has none.
    virtual void Serialize(CArchive& ar);

    static CRuntimeClass classCObject;
    static CRuntimeClass* GetThisClass();

protected:
    CObject() = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                                                          \
public:                                                                                                      \
    CRuntimeClass* GetRuntimeClass() const override;                                                         \
    static CRuntimeClass class##class_name;                                                                  \
    static CRuntimeClass* GetThisClass();

#define DECLARE_DYNCREATE(class_name)                                                                        \
    DECLARE_DYNAMIC(class_name)                                                                              \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name)                                                                           \
    DECLARE_DYNCREATE(class_name)                                                                            \
    friend CArchive& operator>>(CArchive& ar, class_name*& pOb);

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                                 \
    CRuntimeClass class_name::class##class_name = {                                                          \
        #class_name, static_cast<int>(sizeof(class_name)), wSchema,                                          \
        pfnNew,      RUNTIME_CLASS(base_class_name),       nullptr};                                         \
    CRuntimeClass* class_name::GetThisClass()                                                                \
    {                                                                                                        \
        return RUNTIME_CLASS(class_name);                                                                    \
    }                                                                                                        \
    CRuntimeClass* class_name::GetRuntimeClass() const                                                       \
    {                                                                                                        \
        return RUNTIME_CLASS(class_name);                                                                    \
    }                                                                                                        \
    static const ClassRegistration orvaClassRegistration_##class_name(RUNTIME_CLASS(class_name));

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                       \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, NOT_SERIALIZABLE_SCHEMA, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                     \
    CObject* class_name::CreateObject()                                                                      \
    {                                                                                                        \
        return new class_name;                                                                               \
    }                                                                                                        \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, NOT_SERIALIZABLE_SCHEMA, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                                               \
    CObject* class_name::CreateObject()                                                                      \
    {                                                                                                        \
        return new class_name;                                                                               \
    }                                                                                                        \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject)                   \
    CArchive& operator>>(CArchive& ar, class_name*& pOb)                                                     \
    {                                                                                                        \
        pOb = static_cast<class_name*>(ar.ReadObject(RUNTIME_CLASS(class_name)));                            \
        return ar;                                                                                           \
    }

// The object when it is of the class or derived from it, else null.
CObject* AfxDynamicDownCast(CRuntimeClass* pClass, CObject* pObject);
// The object cast to the class; the object must be of it (checked in debug builds).
CObject* AfxStaticDownCast(CRuntimeClass* pClass, CObject* pObject);

#define DYNAMIC_DOWNCAST(class_name, object)                                                                 \
    (static_cast<class_name*>(AfxDynamicDownCast(RUNTIME_CLASS(class_name), (object))))
#define STATIC_DOWNCAST(class_name, object)                                                                  \
    (static_cast<class_name*>(AfxStaticDownCast(RUNTIME_CLASS(class_name), (object))))
