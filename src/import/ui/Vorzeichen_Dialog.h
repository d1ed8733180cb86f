#pragma once
// The form of a sign rule: for a positive value (0 included) and for a negative value
// each, the choice between a fixed value and the amount, in a group box of its own. The
// group boxes end 8 pixels short of the right edge, the fixed-value buttons 16 and their
// edits 24; the amount buttons keep their width.

#include "import/ui/ValueRuleForm.h"

class CVorzeichen_Dialog : public CValueRuleForm
{
public:
    static constexpr UINT TemplateId = 10424;
    static constexpr int SpaltennameComboId = 5511;
    static constexpr int SpalteEditId = 5513;
    static constexpr int PositivGroupId = 5504;
    static constexpr int FesterWertPositivId = 5503;
    static constexpr int BetragPositivId = 5500;
    static constexpr int GroesserwertEditId = 5502;
    static constexpr int NegativGroupId = 5509;
    static constexpr int FesterWertNegativId = 5507;
    static constexpr int BetragNegativId = 5508;
    static constexpr int KleinerwertEditId = 5506;
    static constexpr int ButtonRightMargin = 16;
    static constexpr int EditRightMargin = 24;

    CVorzeichen_Dialog();

protected:
    void StretchControls(const wxSize& client) override;
};
