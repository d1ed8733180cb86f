#pragma once
// The texts of the tool bar customise dialog in the three languages of the program, one
// row each; the row in option "Sprache" is chosen each time a text is built.

#include "platform/CString.h"

enum class ToolbarDialogText : int
{
    Caption,
    // The labels of the controls.
    BarsLabel,
    NewBar,
    DeleteBar,
    NameLabel,
    ShowBar,
    DefaultButtons,
    IconSizeLabel,
    AvailableLabel,
    Add,
    Remove,
    MoveUp,
    MoveDown,
    AddSeparator,
    EntriesLabel,
    AddGroup,
    GroupTitleLabel,
    SaveFile,
    LoadFile,
    Ok,
    Cancel,
    Hint,
    // Parts of the lines of the lists.
    HiddenSuffix,
    GroupPrefix,
    IconSizeSmall,
    IconSizeMedium,
    IconSizeLarge,
    IconSizeExtraLarge,
    // "%d" is the number of bars before the new one.
    NewBarName,
    NewGroupTitle,
    // The messages and the file chooser's filter.
    TooManyBars,
    FileNotSaved,
    FileHasNoBars,
    FileFilter,
};

CString GetToolbarDialogText(ToolbarDialogText text);
