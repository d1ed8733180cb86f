#pragma once
// Type numbers of the visitor classes. Every class has one class-wide number, handed
// out at its first request from the program's visitor counter, so numbers are unique
// across all visitor classes of every subsystem but may differ from run to run; they
// are never stored.

#include "model/Spider.h"
#include "model/ToTop.h"

// Raises the program's visitor counter by one and answers 1000 plus the raised counter.
int NextVisitorTypeNumber();

// Put in the body of a visitor class: gives the class its own number (ClassTypeNumber,
// which records compare against) and answers it from GetTypeNumber. Leaves the class
// body in its public section.
#define DECLARE_VISITOR_TYPE()                                                                               \
public:                                                                                                      \
    static int ClassTypeNumber()                                                                             \
    {                                                                                                        \
        static int s_nTypeNumber = 0;                                                                        \
        if (s_nTypeNumber == 0)                                                                              \
            s_nTypeNumber = NextVisitorTypeNumber();                                                         \
        return s_nTypeNumber;                                                                                \
    }                                                                                                        \
    int GetTypeNumber() override                                                                             \
    {                                                                                                        \
        return ClassTypeNumber();                                                                            \
    }

// The visitor as T when its number is T's; null otherwise. This is the comparison of
// the base acceptance, which does not ask IsEnabled.
template <class T, class TVisitor> T* VisitorOfKind(TVisitor* pVisitor)
{
    if (pVisitor == nullptr || pVisitor->GetTypeNumber() != T::ClassTypeNumber())
        return nullptr;
    return dynamic_cast<T*>(pVisitor);
}

// The same with the visitor's number asked already, for an acceptance that compares it
// with several classes.
template <class T, class TVisitor> T* VisitorOfKind(TVisitor* pVisitor, int typeNumber)
{
    if (pVisitor == nullptr || typeNumber != T::ClassTypeNumber())
        return nullptr;
    return dynamic_cast<T*>(pVisitor);
}

// The same for the answers of record classes, which act only while the visitor is enabled.
template <class T, class TVisitor> T* EnabledVisitorOfKind(TVisitor* pVisitor)
{
    if (pVisitor == nullptr || !pVisitor->IsEnabled())
        return nullptr;
    return VisitorOfKind<T>(pVisitor);
}
