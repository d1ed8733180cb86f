#pragma once
// The toolkit's German texts for a scope, as the program loads them under a German desktop.

#include <wx/translation.h>

class CScopedGermanToolkitTexts
{
public:
    CScopedGermanToolkitTexts()
    {
        wxTranslations::Set(new wxTranslations); // owned by the toolkit until the reset below
        wxTranslations::Get()->SetLanguage(wxLANGUAGE_GERMAN);
        m_loaded = wxTranslations::Get()->AddStdCatalog();
    }
    ~CScopedGermanToolkitTexts() { wxTranslations::Set(nullptr); }
    CScopedGermanToolkitTexts(const CScopedGermanToolkitTexts&) = delete;
    CScopedGermanToolkitTexts& operator=(const CScopedGermanToolkitTexts&) = delete;

    bool Loaded() const { return m_loaded; }

private:
    bool m_loaded = false;
};
