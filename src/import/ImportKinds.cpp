/*
 * Describes the record kinds of the text import. For each kind a constants object gathers its
 * name, clipboard format, form and numbers, and a function returns it paired with the record's
 * runtime class. The pairs hold pointers to objects that live until the program ends, so they can
 * be copied and kept freely. Registration of the classes and menus reads its menu numbers from
 * here.
 */
#include "import/ImportKinds.h"

#include "import/Import_Feld.h"
#include "import/Import_aus_Textdatei.h"
#include "import/Importfelderganzung.h"
#include "import/Nummernkreis.h"
#include "import/Suchtext.h"
#include "import/Vorzeichen.h"
#include "import/Zusatzspalte.h"
#include "shell/RecordClipboardFormats.h"

namespace
{
// The forms come with the window side; a record names its form's class only.
CRuntimeClass Import_aus_TextdateiForm{
    "CImport_aus_Textdatei_Dialog", 0, NOT_SERIALIZABLE_SCHEMA, nullptr, nullptr, nullptr};
// Like the other form entries, this one has a name but no size and only null pointers, so no form
// can be created through it.
CRuntimeClass Import_FeldForm{"CImport_Feld_Dialog", 0, NOT_SERIALIZABLE_SCHEMA, nullptr, nullptr, nullptr};
CRuntimeClass ZusatzspalteForm{"CZusatzspalte_Dialog", 0, NOT_SERIALIZABLE_SCHEMA, nullptr, nullptr, nullptr};
CRuntimeClass NummernkreisForm{"CNummernkreis_Dialog", 0, NOT_SERIALIZABLE_SCHEMA, nullptr, nullptr, nullptr};
CRuntimeClass SuchtextForm{"CSuchtext_Dialog", 0, NOT_SERIALIZABLE_SCHEMA, nullptr, nullptr, nullptr};
CRuntimeClass VorzeichenForm{"CVorzeichen_Dialog", 0, NOT_SERIALIZABLE_SCHEMA, nullptr, nullptr, nullptr};

// The address of the clipboard format is stored, not its value, so it does not matter whether the
// format has been set when this object is initialised. The fifth value is the context menu, here
// 10090.
const DefinitionClassConstants Import_aus_TextdateiConstants{L"Import_aus_Textdatei",
                                                             &g_cfImport_aus_Textdatei,
                                                             L"FormCImport_aus_Textdatei.htm",
                                                             1108,
                                                             10090,
                                                             &Import_aus_TextdateiForm,
                                                             10091};
// The field shows 1102 instead while it has a column or a value rule.
const DefinitionClassConstants Import_FeldConstants{
    L"Import_Feld", &g_cfImport_Feld, L"FormCImport_Feld.htm", 1101, 1685, &Import_FeldForm, 10066};
const DefinitionClassConstants ZusatzspalteConstants{
    L"Zusatzspalte", &g_cfZusatzspalte, L"FormCZusatzspalte.htm", 1094, 10436, &ZusatzspalteForm, 10435};
// The bare rule record has no menu and no form.
const DefinitionClassConstants ImportfelderganzungConstants{
    L"Importfelderganzung", &g_cfImportfelderganzung, L".htm", 1094, 0, nullptr, 0};
// This and the two rule kinds below have menus and forms of their own, unlike the bare rule record
// above.
const DefinitionClassConstants NummernkreisConstants{
    L"Nummernkreis", &g_cfNummernkreis, L"FormCNummernkreis.htm", 10428, 10403, &NummernkreisForm, 10402};
const DefinitionClassConstants SuchtextConstants{
    L"Suchtext", &g_cfSuchtext, L"FormCSuchtext.htm", 10429, 10411, &SuchtextForm, 10412};
const DefinitionClassConstants VorzeichenConstants{
    L"Vorzeichen", &g_cfVorzeichen, L"FormCVorzeichen.htm", 10426, 10423, &VorzeichenForm, 10424};
} // namespace

// In each of these functions the class and the constants must belong to the same record. Both are
// plain pointers of the same types for all kinds, so the compiler does not notice a mix-up.
DefinitionKind Import_aus_TextdateiKind()
{
    return {RUNTIME_CLASS(CImport_aus_Textdatei), &Import_aus_TextdateiConstants};
}

DefinitionKind Import_FeldKind()
{
    return {RUNTIME_CLASS(CImport_Feld), &Import_FeldConstants};
}

DefinitionKind ZusatzspalteKind()
{
    return {RUNTIME_CLASS(CZusatzspalte), &ZusatzspalteConstants};
}

// This kind has menu number 0 and a null form. Code that goes through the kinds to register menus
// or open forms must leave it out, as the menu loop in EnsureImportClassesRegistered does.
DefinitionKind ImportfelderganzungKind()
{
    return {RUNTIME_CLASS(CImportfelderganzung), &ImportfelderganzungConstants};
}

DefinitionKind NummernkreisKind()
{
    return {RUNTIME_CLASS(CNummernkreis), &NummernkreisConstants};
}

DefinitionKind SuchtextKind()
{
    return {RUNTIME_CLASS(CSuchtext), &SuchtextConstants};
}

// A further rule kind needs its form entry, constants and function here, and its class and menu in
// EnsureImportClassesRegistered.
DefinitionKind VorzeichenKind()
{
    return {RUNTIME_CLASS(CVorzeichen), &VorzeichenConstants};
}
