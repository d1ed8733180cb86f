#pragma once
// What the browser's WebKit engine may do with a page, set on its native view: scripts,
// their dialogs and windows, file access from file URLs, and whose menu a right click
// opens. The engine's object library (WebKit and GObject) is already loaded with wx's
// browser, so its functions are looked up at run time.

class wxWindow;

// Nothing when the view is null or the engine's functions cannot be found.
void SetWebKitScripting(void* pWebKitWebView, bool bScriptsOn);
// From then on script dialogs (alert, confirm, prompt) are shown only while scripts are on.
void SuppressWebKitScriptDialogsWhileScriptsOff(void* pWebKitWebView);
// Whether the view runs scripts now; false when it cannot be asked.
bool AreWebKitScriptsOn(void* pWebKitWebView);
// A right click along the top edge of the docking pane that holds the view's window opens
// the pane's docking menu (PaneMenu.h) in place of the engine's own menu.
void OfferWebKitRightClicksToPane(void* pWebKitWebView, wxWindow* pView);
