#pragma once
// The form of a report preview: the preview's text in a memo with a fixed-pitch font,
// three small image buttons (font bigger, font smaller, copy) above it, and, being the
// print view, the report printed on the print commands. It edits nothing of its record:
// typed text is kept nowhere; the record's second text is copied in when loading and
// written back unchanged when storing.
//
// The memo is filled only while it is empty, so a form that stays open keeps the text
// it was first filled with. The memo font's height is one value for every preview form,
// 0 (the font's default) at start; each font button moves it by 2, only this form's
// memo changes at once, other forms take it when they are next set up.

#include "reports/ui/Bericht_Form.h"

#include <array>

class CBericht_Vorschau;
class CMemoEdit;
class CMFCButton;

// The memo font height shared by all preview forms.
extern int g_nReportPreviewFontHeight;

class CBericht_Vorschau_Dialog : public CBericht_Form
{
public:
    static constexpr UINT TemplateId = 10542;
    static constexpr int BiggerButtonId = 5500;
    static constexpr int CopyButtonId = 5501;
    static constexpr int SmallerButtonId = 5502;
    static constexpr int MemoId = 5503;

    CBericht_Vorschau_Dialog();

    // The controls at their places of the form's template.
    bool Create(wxWindow* pParent, wxWindowID id = wxID_ANY);

    // Keeps the record as the shown preview when it is one.
    void SetEntry(CTreeEntry* pEntry) override;
    // Once: the buttons' fonts, tooltips and images, the memo's identifier and fonts, the
    // record loaded, the print view given the record's report.
    void OnInitialUpdate() override;
    // The second text copied, then the controls filled.
    void LoadFromRecord() override;
    // Loads twice, as the record's refresh hook between does nothing, then fills the controls.
    void Refresh() override;
    // Marks the form changed when its copy of the second text differs, and writes it back.
    void StoreToRecord() override;
    // The buttons follow, the memo is read-only while the form is disabled.
    void SetEditable(int bEditable) override;
    // The shown record's report, which reading the record replaces; null without record.
    CBericht* GetReport() const override;

    CMemoEdit* GetMemo() const { return m_pMemo; }
    CBericht_Vorschau* GetPreview() const { return m_pPreview; }

    // The font buttons and the copy button, as their clicks run them.
    void OnFontBigger();
    void OnFontSmaller();
    void OnCopy();

protected:
    // Only to the controls: the memo, while empty, gets the preview lines.
    void DoDataExchange(CDataExchange* pDX) override;
    // Reloads for every hint but the form's own, a modification of another record than
    // the marked one, and hint 6.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

private:
    void ChangeFontHeight(int nStep);
    // The memo reaches to 16 pixels from the right and 24 from the bottom, but is at
    // least 200 high; the scroll area holds every control.
    void OnSize(wxSizeEvent& event);
    void OnChildFocus(wxChildFocusEvent& event);

    std::array<CMFCButton*, 3> m_Buttons{};
    CMemoEdit* m_pMemo = nullptr;
    CBericht_Vorschau* m_pPreview = nullptr;
    bool m_bInitialised = false;
    bool m_bLayingOut = false;
    CString m_SecondText;
};
