#pragma once
// The form of a form layout: its name above a page control whose one page, "Schriftgrößen",
// holds the three font sizes. The page shown is one value for every layout form of the
// program's run; choosing another page stores the form first and stays on the old page
// when that fails. The page control fills the form, at least at its template size.

#include "forms/ui/DefinitionForm.h"

class wxNotebook;

class CFormularlayout_Dialog : public CDefinitionForm
{
public:
    static constexpr UINT TemplateId = 10537;
    static constexpr int BezeichnungEditId = 5508;
    static constexpr int PagesId = 5507;
    // The page control is never smaller than this, in pixels.
    static constexpr int MinPagesRight = 688;
    static constexpr int MinPagesBottom = 352;

    CFormularlayout_Dialog();

    wxNotebook* GetPages() const;
    // The page control's choice: a page other than the remembered one is shown once the
    // form could be stored (not while the form is set up).
    void OnPageChanged(int nNewPage);

protected:
    void AfterSetUp() override;
    void StretchControls(const wxSize& client) override;
    bool CountsStretchedInExtent(int nId) const override { return nId != PagesId; }
};
