#include "app/ui/ToolkitLanguage.h"

#include <wx/intl.h>
#include <wx/translation.h>
#include <wx/uilocale.h>

void UseTheUsersLanguageForTheToolkit()
{
    // The C library's conventions from the environment; the program's number texts do
    // not depend on them (they write and read their own separators).
    wxUILocale::UseDefault();
    if (wxTranslations::Get() == nullptr)
        wxTranslations::Set(new wxTranslations); // owned by the toolkit from here
    wxTranslations::Get()->SetLanguage(wxLANGUAGE_DEFAULT);
    wxTranslations::Get()->AddStdCatalog();
}
