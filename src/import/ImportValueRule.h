#pragma once
// What the three value rules of an import field share: their first three fields (the
// designation shown in the tree, the column's heading for the form and the 1-based
// column they read), the frame of their answer, their stored image, clipboard, drops,
// menus and commands. A rule class names its own fields, its test and its fallback.
//
// The answer for one line: the fallback for a column of 0 or less; a column beyond the
// line throws CInvalidArgException; else what the test delivers, or the fallback.
//
// Stored image, layout 1 (the frame writes no note after the layout number): the base
// part (int32 1 and the note as an object), the note once more (a back-reference), then
// the fields in field order, texts as archive strings, ints and flags as int32.

#include "import/Importfelderganzung.h"

#include <optional>
#include <vector>

class CImportValueRule : public CImportfelderganzung
{
    DECLARE_DYNAMIC(CImportValueRule)
public:
    CString ApplyRule(const CStringArray& columns) final;

    // The designation.
    CString GetDisplayName() override;
    void InsertIntoTree(ITreeControl* pTree, HTREEITEM hParentItem, int expand) override;
    int IsVisible() override;
    void Copy() override;
    // A rule of the own class from the clipboard behind this one.
    void Paste() override;
    int OnUpdateCommand(UINT commandId, CCmdUI* pCmdUI) override;
    // A rule of any of the three classes (in the order the drag-over test tries them),
    // else a bare rule record, behind this one; 1 exactly when one was inserted, so that
    // a record moved here is never lost.
    int PasteFromDataObject(COleDataObject* pDataObject, int dropEffect, CTreeDocument* pDocument) override;

    CString GetBezeichnung() const;
    void SetBezeichnung(const CString& designation);
    CString GetSpaltenname() const;
    void SetSpaltenname(const CString& name);
    int GetSpalte() const;
    void SetSpalte(int column);

protected:
    CImportValueRule();

    // The class table of a rule: the three shared fields, then the rule's own.
    static DefinitionClassTable RuleTable(const DefinitionClassConstants* pConstants,
                                          std::vector<DefinitionField> ownFields);
    // What the test delivers for the column's text; nothing when it delivers no text.
    virtual std::optional<CString> TestColumn(const CString& columnText) = 0;
    // The answer when the test delivers nothing or the rule reads no column.
    virtual CString FallbackText() const = 0;
    void SerializeFields(CArchive& ar, int version) override;

private:
    CString m_Bezeichnung;
    CString m_Spaltenname;
    int m_Spalte = 0;
};
