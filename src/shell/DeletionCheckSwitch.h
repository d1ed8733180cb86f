#pragma once
// The switch that lets a document whose file is missing queue its deletion check while
// the tree shows it. It is off and nothing in the program turns it on; the folders' and
// archives' reconciliations keep it off while they run, since records they take in or
// pass over while the tree is being refilled must not queue checks of their own.

extern bool DeletionCheckSwitch;

// Clears the switch for its life and gives it back its old value at the end.
class CDeletionCheckPause
{
public:
    CDeletionCheckPause() : m_bSaved(DeletionCheckSwitch) { DeletionCheckSwitch = false; }
    ~CDeletionCheckPause() { DeletionCheckSwitch = m_bSaved; }
    CDeletionCheckPause(const CDeletionCheckPause&) = delete;
    CDeletionCheckPause& operator=(const CDeletionCheckPause&) = delete;

private:
    bool m_bSaved;
};
