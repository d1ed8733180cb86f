/*
 * Translates a definition's separator word into the character it stands for. The current string
 * table is tried first; only a word not found there makes the search load the built-in table and
 * the language modules. The writing side turns "no character" into a tab, while the answer to a
 * file request leaves the separator untouched.
 */
#include "export/ExportSeparator.h"

#include "export/ExportRequests.h"

#include "foundation/system/processes/Exec.h"
#include "foundation/text/stringtables/BuiltInStringTable.h"
#include "foundation/text/stringtables/StringTable.h"
#include "shell/LanguageModule.h"

#include <array>
#include <memory>
#include <vector>

namespace
{
struct SeparatorWord
{
    UINT textId;
    char character;
};

constexpr std::array<SeparatorWord, 3> SeparatorWords{{{10092, ';'}, {10094, '\t'}, {10121, ','}}};
// The values of "Sprache" that name a module.
constexpr std::array<int, 2> ModuleLanguages{1, 2};

bool TableHolds(const IStringTable* pTable, UINT id, const CString& word)
{
    CString text;
    return pTable != nullptr && pTable->Lookup(id, text) && text == word;
}

// The built-in table comes first and so wins over the modules; a language whose module does not
// load is left out.
std::vector<std::shared_ptr<const IStringTable>> OtherTables()
{
    std::vector<std::shared_ptr<const IStringTable>> tables{BuiltInStringTable()};
    for (const int language : ModuleLanguages)
        if (auto pModule = LoadLanguageModuleFile(LanguageModulePath(GetProgramFolder(), language)))
            tables.push_back(std::move(pModule));
    return tables;
}
} // namespace

char ExportSeparatorCharacter(const CString& word)
{
    for (const SeparatorWord& separator : SeparatorWords)
        if (LoadResString(separator.textId) == word)
            return separator.character;
    // An empty word ends here, before any module is loaded.
    if (word.IsEmpty())
        return 0;
    for (const auto& pTable : OtherTables())
        for (const SeparatorWord& separator : SeparatorWords)
            if (TableHolds(pTable.get(), separator.textId, word))
                return separator.character;
    return 0;
}

CString ExportSeparatorText(const CString& word)
{
    const char separator = ExportSeparatorCharacter(word);
    // "Komma" gives ","; an unknown word such as "abc" yields 0 and becomes a tab.
    return CString(static_cast<wchar_t>(separator != 0 ? separator : '\t'));
}

void AnswerDateiInfo(CDateiInfo& request, const CString& fileName, const CString& separatorWord)
{
    request.SetDateiname(fileName);
    // Skipping 0 keeps a separator the request already holds.
    if (const char separator = ExportSeparatorCharacter(separatorWord); separator != 0)
        request.SetTrennzeichen(separator);
}
