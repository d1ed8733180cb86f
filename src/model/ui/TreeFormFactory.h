#pragma once
// The form factory: which form each record class is edited in. A record names its form
// class ("COrdner_Dialog"); each record subsystem's window part registers at start-up
// how to create its forms, and the project tree view creates forms only through here.

#include "platform/CString.h"

#include <functional>

class CTreeEntry;
class CTreeFormView;
class wxWindow;

// Makes the form's window as a child of the parent; null when it can't be made.
using TreeFormCreator = std::function<CTreeFormView*(wxWindow* pParent)>;

// A later registration of the name replaces the earlier one; an empty creator removes it.
void RegisterTreeForm(const CString& formClassName, TreeFormCreator creator);

// The form class made with its default constructor and Create.
template <class TForm> void RegisterTreeForm(const CString& formClassName)
{
    RegisterTreeForm(formClassName,
                     [](wxWindow* pParent) -> CTreeFormView*
                     {
                         auto* pForm = new TForm; // a child of the parent once created
                         if (pForm->Create(pParent))
                             return pForm;
                         delete pForm;
                         return nullptr;
                     });
}

// A new form of the class, a child of the parent, showing the record (the binding to
// the tree view is the caller's); null for a name that nobody registered.
CTreeFormView* CreateTreeForm(const CString& formClassName, wxWindow* pParent, CTreeEntry* pEntry);
