#pragma once
// The form of a number-range rule: the range, the choice between the number found and
// the fixed value, and the alternative text. The value and the alternative text end 56
// pixels short of the right edge, the group box around the value 40.

#include "import/ui/ValueRuleForm.h"

class CNummernkreis_Dialog : public CValueRuleForm
{
public:
    static constexpr UINT TemplateId = 10402;
    static constexpr int SpaltennameComboId = 5503;
    static constexpr int SpalteEditId = 5505;
    static constexpr int NummerUebernehmenId = 5509;
    static constexpr int TextUebernehmenId = 5508;
    static constexpr int WertEditId = 5507;
    static constexpr int AlternativtextEditId = 5501;
    static constexpr int UebernahmeGroupId = 5510;
    static constexpr int TextRightMargin = 56;
    // The group box holds the stretched value edit.
    static constexpr int GroupRightMargin = 40;

    CNummernkreis_Dialog();

protected:
    void StretchControls(const wxSize& client) override;
};
