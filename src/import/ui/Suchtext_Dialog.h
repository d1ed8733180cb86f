#pragma once
// The form of a search-text rule: the search text, the choice between the search text
// and another fixed value, and the alternative text. The value and the alternative text
// end 56 pixels short of the right edge, the group box around the value 40; the search
// text keeps its width.

#include "import/ui/ValueRuleForm.h"

class CSuchtext_Dialog : public CValueRuleForm
{
public:
    static constexpr UINT TemplateId = 10412;
    static constexpr int SpaltennameComboId = 5505;
    static constexpr int SpalteEditId = 5507;
    static constexpr int SuchtextEditId = 5501;
    static constexpr int GesuchtenTextUebernehmenId = 5511;
    static constexpr int AnderenTextUebernehmenId = 5510;
    static constexpr int WertEditId = 5509;
    static constexpr int AlternativtextEditId = 5503;
    static constexpr int UebernahmeGroupId = 5512;
    static constexpr int TextRightMargin = 56;
    // The group box holds the stretched value edit.
    static constexpr int GroupRightMargin = 40;

    CSuchtext_Dialog();

protected:
    void StretchControls(const wxSize& client) override;
};
