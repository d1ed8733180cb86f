#pragma once
// The cases of the extended tree's self-tests, shared by the built-in self-tests and
// the unit tests. Each test runs its cases in order on one tree, a visible 200 × 200
// child of the main window; a case answers whether it held, and its failure text
// names it.

#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "ui/controls/TreeCtrlEx.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

class TreeCtrlExScenario
{
public:
    // The tree is null when it could not be created.
    TreeCtrlExScenario();
    ~TreeCtrlExScenario();
    TreeCtrlExScenario(const TreeCtrlExScenario&) = delete;
    TreeCtrlExScenario& operator=(const TreeCtrlExScenario&) = delete;

    // A new item below the parent (top level for an invalid one) with the value or the
    // record; later cases find it by its text.
    wxTreeItemId Add(const wxTreeItemId& parent, const wchar_t* text, DWORD_PTR value = 0);
    wxTreeItemId Add(const wxTreeItemId& parent, const wchar_t* text, CTreeEntry* pEntry);
    wxTreeItemId Item(const wchar_t* text) const;
    // A record that lives as long as the scenario.
    template <class TEntry = CTreeEntry> TEntry* NewRecord()
    {
        m_records.push_back(std::make_unique<TEntry>());
        return static_cast<TEntry*>(m_records.back().get());
    }
    bool HasChildren(const wxTreeItemId& item) const;
    // The middle of the item's label, once the item is in view.
    bool PointOnLabel(const wxTreeItemId& item, wxPoint& point);

    CTreeCtrlEx* tree = nullptr;
    // A document for records that need one.
    CTreeDocument document;

private:
    std::vector<std::unique_ptr<CTreeEntry>> m_records;
    std::map<std::wstring, wxTreeItemId> m_items;
};

struct TreeCtrlExCase
{
    const wchar_t* failureText;
    BOOL (*check)(TreeCtrlExScenario& scenario);
};

std::span<const TreeCtrlExCase> DeleteAllChildrenCases();
std::span<const TreeCtrlExCase> DeleteDummyCases();
std::span<const TreeCtrlExCase> DeleteFirstChildCases();
std::span<const TreeCtrlExCase> ExpandChildItemsCases();
std::span<const TreeCtrlExCase> ExpandParentCases();
std::span<const TreeCtrlExCase> FindItemDataCases();
std::span<const TreeCtrlExCase> GetLastItemCases();
std::span<const TreeCtrlExCase> GetNextItemCases();
std::span<const TreeCtrlExCase> GetPrevItemCases();
std::span<const TreeCtrlExCase> GetTreeEntryCases();
std::span<const TreeCtrlExCase> OnDragOverCases();
std::span<const TreeCtrlExCase> OnDropCases();

// Builds the tree and runs every case in order; each case that fails shows its text in
// a message box, and any failure makes the answer FALSE. A tree that cannot be created
// is reported and fails the run.
BOOL RunTreeCtrlExCases(std::span<const TreeCtrlExCase> cases);
