#pragma once
// How the main window gets its nine docking panes: each pane's subsystem registers a
// creator under the pane's id, and the entries of the shell's pane seam (ShellPanes.h)
// that the new pane answers. A pane without a registration is an empty panel with its
// caption. Window code hands the windows in and out; this side never looks into them.

#include "shell/ShellPanes.h"

#include <functional>

class wxWindow;

// The pane entries the shell's jobs reach; each is null when the pane answers none.
struct ShellPaneEntries
{
    ICalendarPane* Calendar = nullptr;
    ITemplatesPane* Templates = nullptr;
    IKeywordIndexPane* KeywordIndex = nullptr;
    IFolderListPane* FolderList = nullptr;
    IPromptTemplatesPane* PromptTemplates = nullptr;
    IViewerPane* Viewer = nullptr;
    IPreviewPane* Preview = nullptr;
    IScanInputPane* ScanInput = nullptr;
    ISearchPane* Search = nullptr;
};

struct ShellPaneRegistration
{
    // Makes the pane's window as a child of the parent, hidden unless shown; null when it
    // cannot be made.
    std::function<wxWindow*(wxWindow* pParent, bool bShown)> Create;
    // Fills the entries the pane's window answers; may be empty.
    std::function<void(wxWindow* pPane, ShellPaneEntries& entries)> Entries;
    // Sets the pane's texts anew from the string table after a change of language; may
    // be empty.
    std::function<void(wxWindow* pPane)> UpdateLanguageTexts = {};
};

// A later registration of the id replaces the earlier one; an empty creator removes it.
void RegisterShellPane(int nPaneId, ShellPaneRegistration registration);
// Null when nobody registered the id.
const ShellPaneRegistration* FindShellPane(int nPaneId);

// The registration of a pane class that makes its window with Create(parent): a pane
// that cannot be made is deleted again; prepare, when given, runs on a made pane, fill
// names the entries it answers, and the class's UpdateLanguageTexts, when it has one,
// sets its texts anew. Instantiated by the window code that knows TPane.
template <class TPane>
void RegisterShellPaneOf(int nPaneId, std::function<void(TPane& pane, ShellPaneEntries& entries)> fill,
                         std::function<void(TPane& pane)> prepare = {})
{
    RegisterShellPane(nPaneId, {[prepare](wxWindow* pParent, bool bShown) -> wxWindow*
                                {
                                    auto* pPane = new TPane; // a child of the main window once made
                                    // Made hidden, its controls load nothing that only
                                    // a pane on screen needs.
                                    if (!bShown)
                                        pPane->Hide();
                                    if (!pPane->Create(pParent))
                                    {
                                        delete pPane;
                                        return nullptr;
                                    }
                                    if (prepare)
                                        prepare(*pPane);
                                    return pPane;
                                },
                                [fill](wxWindow* pPane, ShellPaneEntries& entries)
                                { fill(*static_cast<TPane*>(pPane), entries); },
                                [](wxWindow* pPane)
                                {
                                    if constexpr (requires(TPane& pane) { pane.UpdateLanguageTexts(); })
                                        static_cast<TPane*>(pPane)->UpdateLanguageTexts();
                                }});
}
