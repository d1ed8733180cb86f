#pragma once
// A replace rule below an export field: every occurrence of its search text in the value
// the field is about to write becomes its replacement text. The field hands the value
// to its rules in list order (CspExport_Textaustausch), each on what the one before left.
//
// Stored image (layout 1, the only one): the note as an object, the search text, the
// replacement text. XML: "suchen_nach" and "ersetzen_mit" as child elements, each only
// when not empty.

#include "forms/DefinitionRecord.h"

class CExport_Textaustausch : public CDefinitionRecord
{
    DECLARE_SERIAL(CExport_Textaustausch)
public:
    CExport_Textaustausch();
    const DefinitionClassTable& GetClassTable() const override;

    // "search" -> "replacement", each in double quotes.
    CString GetDisplayName() override;
    int OnUpdateCommand(UINT commandId, CCmdUI* pCmdUI) override;

    CString GetSuchenNach() const;
    void SetSuchenNach(const CString& text);
    CString GetErsetzenMit() const;
    void SetErsetzenMit(const CString& text);

protected:
    // The replace request: every occurrence, matched code unit by code unit from the
    // left, the search going on behind each one and never into an inserted replacement.
    // An empty search text changes nothing.
    bool AnswerRequest(CSpider* pVisitor) override;

private:
    CString m_suchen_nach;
    CString m_ersetzen_mit;
};
