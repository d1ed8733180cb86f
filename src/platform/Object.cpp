/*
 * Keeps the list of class records and answers questions about class, ancestry and creation from
 * it. Registration links each record into the list through its own next pointer, so nothing is
 * allocated during static initialisation. Archives carry a class as schema and name; Load turns
 * the name back into a record through FromName, which finds registered classes only. One mutex
 * guards the list.
 */
#include "platform/Object.h"

#include "platform/Archive.h"
#include "platform/Exceptions.h"

#include <cassert>
#include <cstring>
#include <mutex>
#include <new>

namespace
{
// Constant-initialised, so classes may register from any static initialiser.
CRuntimeClass* g_pFirstClass = nullptr;
constinit std::mutex g_classListMutex;

// The framework's limit for a stored class name (the terminator included).
constexpr WORD maxClassNameLength = 64;

void AddToClassList(CRuntimeClass* pClass)
{
    std::lock_guard<std::mutex> lock(g_classListMutex);
    // Linking a record a second time would turn the list into a loop; if it were the head, its
    // next pointer would point to itself. Repeated registration is therefore ignored.
    for (const CRuntimeClass* p = g_pFirstClass; p != nullptr; p = p->m_pNextClass)
    {
        if (p == pClass)
            return;
    }
    pClass->m_pNextClass = g_pFirstClass;
    g_pFirstClass = pClass;
}
} // namespace

// Written out by hand because the root has no base class; its null base pointer ends the walk in
// IsDerivedFrom.
CRuntimeClass CObject::classCObject = {
    "CObject", static_cast<int>(sizeof(CObject)), NOT_SERIALIZABLE_SCHEMA, nullptr, nullptr, nullptr};
static const ClassRegistration orvaClassRegistration_CObject(&CObject::classCObject);

CRuntimeClass* CObject::GetThisClass()
{
    return &classCObject;
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

BOOL CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != NOT_SERIALIZABLE_SCHEMA;
}

// The virtual GetRuntimeClass supplies the object's actual class, so the test works through a base
// pointer.
BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

void CObject::Serialize(CArchive&) {}

// Both forms of memory shortage become null; other exceptions from the constructor pass through to
// the caller.
CObject* CRuntimeClass::CreateObject() const
{
    if (m_pfnCreateObject == nullptr)
        return nullptr;
    try
    {
        return m_pfnCreateObject();
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
    catch (CMemoryException* e)
    {
        e->Delete();
        return nullptr;
    }
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    if (pBaseClass == nullptr)
        return FALSE;
    // The walk starts at the class itself, so a class counts as derived from itself.
    for (const CRuntimeClass* p = this; p != nullptr; p = p->m_pBaseClass)
    {
        if (p == pBaseClass)
            return TRUE;
    }
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName)
{
    if (lpszClassName == nullptr)
        return nullptr;
    std::lock_guard<std::mutex> lock(g_classListMutex);
    for (CRuntimeClass* p = g_pFirstClass; p != nullptr; p = p->m_pNextClass)
    {
        if (std::strcmp(p->m_lpszClassName, lpszClassName) == 0)
            return p;
    }
    return nullptr;
}

CRuntimeClass* CRuntimeClass::FromName(LPCWSTR lpszClassName)
{
    if (lpszClassName == nullptr)
        return nullptr;
    // Class names are stored as narrow strings, so the wide name is converted before comparing.
    return FromName(ToUTF8(CString(lpszClassName)).c_str());
}

CObject* CRuntimeClass::CreateObject(LPCSTR lpszClassName)
{
    const CRuntimeClass* pClass = FromName(lpszClassName);
    return pClass != nullptr ? pClass->CreateObject() : nullptr;
}

CObject* CRuntimeClass::CreateObject(LPCWSTR lpszClassName)
{
    const CRuntimeClass* pClass = FromName(lpszClassName);
    return pClass != nullptr ? pClass->CreateObject() : nullptr;
}

void CRuntimeClass::Store(CArchive& ar) const
{
    const size_t length = std::strlen(m_lpszClassName);
    // The longest name that can be stored has 63 characters, leaving room for the terminator in
    // Load's buffer.
    if (length >= maxClassNameLength)
        AfxThrowNotSupportedException();
    // The cast to WORD drops the VERSIONABLE_SCHEMA bit: 0x80000003 is stored as 3.
    ar << static_cast<WORD>(m_wSchema) << static_cast<WORD>(length);
    ar.Write(m_lpszClassName, static_cast<UINT>(length));
}

// The schema is passed back even when the result is null. An unknown name gives null, whereas an
// archive that ends within the name throws.
CRuntimeClass* CRuntimeClass::Load(CArchive& ar, UINT* pwSchemaNum)
{
    WORD wSchema = 0;
    WORD nLength = 0;
    ar >> wSchema >> nLength;
    *pwSchemaNum = wSchema;
    char name[maxClassNameLength];
    // Tested before reading, since a longer name would overrun the buffer.
    if (nLength >= maxClassNameLength)
        return nullptr;
    if (ar.Read(name, nLength) != nLength)
        AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    name[nLength] = '\0';
    return FromName(name);
}

void EnsureClassesRegistered(std::initializer_list<CRuntimeClass*> classes)
{
    for (CRuntimeClass* pClass : classes)
    {
        if (pClass != nullptr)
            AddToClassList(pClass);
    }
}

// Returns a copy taken under the lock, so the caller can go through it while further classes
// register.
std::vector<const CRuntimeClass*> GetRegisteredClasses()
{
    std::lock_guard<std::mutex> lock(g_classListMutex);
    std::vector<const CRuntimeClass*> classes;
    for (const CRuntimeClass* p = g_pFirstClass; p != nullptr; p = p->m_pNextClass)
        classes.push_back(p);
    return classes;
}

ClassRegistration::ClassRegistration(CRuntimeClass* pClass)
{
    AddToClassList(pClass);
}

CObject* AfxDynamicDownCast(CRuntimeClass* pClass, CObject* pObject)
{
    return pObject != nullptr && pObject->IsKindOf(pClass) ? pObject : nullptr;
}

CObject* AfxStaticDownCast(CRuntimeClass* pClass, CObject* pObject)
{
    // With NDEBUG defined this check disappears and the object is returned whatever its class.
    assert(pObject == nullptr || pObject->IsKindOf(pClass));
    (void)pClass;
    return pObject;
}
