/*
 * Holds one replace rule of an export field: a text to search for and the text to put in its
 * place. While a row is written, the field sends the cell's value down to its rules, and each one
 * rewrites the text inside the message. The field then takes the final text and only afterwards
 * adds quotes.
 */
#include "export/Export_Textaustausch.h"

#include "export/ExportKinds.h"
#include "export/ExportRequests.h"
#include "model/ObjectFactory.h"

IMPLEMENT_SERIAL(CExport_Textaustausch, CDefinitionRecord, 1)

namespace
{
const TreeObjectTypeRegistration<CExport_Textaustausch> registration(L"Export_Textaustausch");
} // namespace

CExport_Textaustausch::CExport_Textaustausch() : CDefinitionRecord(1) {}

const DefinitionClassTable& CExport_Textaustausch::GetClassTable() const
{
    static const DefinitionClassTable table{
        .pConstants = Export_TextaustauschKind().pConstants,
        .fields = {TextField(L"suchen_nach", &CExport_Textaustausch::m_suchen_nach).WithKeyName(),
                   TextField(L"ersetzen_mit", &CExport_Textaustausch::m_ersetzen_mit).WithKeyName()},
        .commands = {ID_DEFINITION_LOESCHEN, ID_DEFINITION_KOPIEREN, ID_DEFINITION_EINFUEGEN, 13002},
        .dataKinds = {Export_TextaustauschKind()},
        .acceptedChildren = {RUNTIME_CLASS(CExport_Textaustausch)},
    };
    return table;
}

CString CExport_Textaustausch::GetDisplayName()
{
    // Searching for ; and replacing it with , shows as ";" -> "," in the tree.
    return L"\"" + m_suchen_nach + L"\" -> \"" + m_ersetzen_mit + L"\"";
}

int CExport_Textaustausch::OnUpdateCommand(UINT commandId, CCmdUI* pCmdUI)
{
    if (CDefinitionRecord::OnUpdateCommand(commandId, pCmdUI))
        return 1;
    return EnableListedCommand(commandId, pCmdUI, {13102, 13202, 13302});
}

CString CExport_Textaustausch::GetSuchenNach() const
{
    return m_suchen_nach;
}

void CExport_Textaustausch::SetSuchenNach(const CString& text)
{
    m_suchen_nach = text;
}

CString CExport_Textaustausch::GetErsetzenMit() const
{
    return m_ersetzen_mit;
}

void CExport_Textaustausch::SetErsetzenMit(const CString& text)
{
    m_ersetzen_mit = text;
}

// Acts only on the replace message. Rules build on each other: "a" to "b" followed by "b" to "c"
// turns "a" into "c", while the reverse order gives "b".
bool CExport_Textaustausch::AnswerRequest(CSpider* pVisitor)
{
    if (auto* pReplace = EnabledVisitorOfKind<CspExport_Textaustausch>(pVisitor))
    {
        CString text = pReplace->GetText();
        text.Replace(m_suchen_nach, m_ersetzen_mit);
        pReplace->SetText(text);
    }
    return true;
}
