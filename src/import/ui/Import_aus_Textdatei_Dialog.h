#pragma once
// The form of an import definition: the text file with its picker, the separator (a
// list of three names or any typed text; a pick is stored at once), the flags, and the
// program started before the import with its picker. The program, its picker and the
// wait flag can be used only while "Programm vor Import starten" is checked and the
// definition may be edited. A picked program whose path holds a blank is entered in
// double quotes, since the run splits "Programm" into its words.

#include "forms/ui/DefinitionForm.h"

class CImport_aus_Textdatei_Dialog : public CDefinitionForm
{
public:
    static constexpr UINT TemplateId = 10091;
    static constexpr int DateinameEditId = 5511;
    static constexpr int FileBrowseId = 5512;
    static constexpr int TrennzeichenComboId = 5510;
    static constexpr int ProgrammVorImportBoxId = 5506;
    static constexpr int ProgramBrowseId = 5503;
    static constexpr int ProgrammEditId = 5505;
    static constexpr int WartenBoxId = 5502;
    // The file and program edits end this far from the right edge, the start flag so far.
    static constexpr int EditRightMargin = 24;
    static constexpr int StartFlagRightMargin = 16;

    CImport_aus_Textdatei_Dialog();

    // The picker of the text file (5512) or the program (5503).
    void Browse(int nButtonId);

protected:
    void UpdateDependentControls() override;
    bool StretchesNameEdit() const override { return false; }
    void StretchControls(const wxSize& client) override;
};
