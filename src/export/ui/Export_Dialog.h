#pragma once
// The form of an export definition: the output file with its picker, the separator (a
// list of three names or any typed text), the flags, the program started after the
// export with its picker, and three extra flags that the component outside the program
// names; a flag it gives no caption stays hidden. The program, its picker and the wait
// flag can be used only while "Programm nach Export starten" is checked. A picked program
// whose path holds a blank is entered in double quotes, so that it stays one program.

#include "forms/ui/DefinitionForm.h"

class CExport_Dialog : public CDefinitionForm
{
public:
    static constexpr UINT TemplateId = 10105;
    static constexpr int DateinameEditId = 5514;
    static constexpr int FileBrowseId = 5506;
    static constexpr int TrennzeichenComboId = 5513;
    static constexpr int ProgrammStartenBoxId = 5509;
    static constexpr int ProgramBrowseId = 5505;
    static constexpr int ProgrammEditId = 5508;
    static constexpr int WartenBoxId = 5504;
    static constexpr int Extra1BoxId = 5500;
    static constexpr int Extra2BoxId = 5502;
    static constexpr int Extra3BoxId = 5501;
    // The program edit ends this far from the right edge.
    static constexpr int ProgramRightMargin = 16;

    CExport_Dialog();

    // The picker of the output file (5506) or the program (5505); a confirmed path goes
    // into its edit as typed text would. The form then tells itself to show its record
    // anew.
    void Browse(int nButtonId);

protected:
    // The captions of the extra flags, asked once.
    void AfterSetUp() override;
    void UpdateDependentControls() override;
    void StretchControls(const wxSize& client) override;
};
