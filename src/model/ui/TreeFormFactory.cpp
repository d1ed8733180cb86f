/*
 * Keeps a map from form class names to creators and makes forms through it. Registering fills or
 * clears an entry; creating looks the name up, lets the creator make the window and then gives the
 * new form its record.
 */
#include "model/ui/TreeFormFactory.h"

#include "model/ui/TreeFormView.h"

#include <map>

namespace
{
// Filled at start-up and read on the user-interface thread.
std::map<CString, TreeFormCreator>& Creators()
{
    // Made at the first call, so a registration that runs during static initialisation finds it
    // ready.
    static std::map<CString, TreeFormCreator> creators;
    return creators;
}
} // namespace

void RegisterTreeForm(const CString& formClassName, TreeFormCreator creator)
{
    if (creator)
        Creators()[formClassName] = std::move(creator);
    else
        Creators().erase(formClassName);
}

CTreeFormView* CreateTreeForm(const CString& formClassName, wxWindow* pParent, CTreeEntry* pEntry)
{
    // Looked up with find, as the index operator would add an empty creator for an unknown name.
    const auto found = Creators().find(formClassName);
    if (found == Creators().end())
        return nullptr;
    CTreeFormView* pForm = found->second(pParent);
    if (pForm)
        pForm->SetEntry(pEntry);
    return pForm;
}
