#pragma once
// Menu resources whose texts are string-table texts: the popup's title and each item's
// text are the entries under their ids. A menu built anew after a change of language so
// shows the language module's texts, and the built-in table's once it is installed again.

#include "platform/WinTypes.h"

#include <initializer_list>

class CMenu;

// Appends one popup titled by the entry nTitleId whose items are the commands, each with
// the entry under its own id, in the order given.
void AppendStringTablePopup(CMenu& menu, UINT nTitleId, std::initializer_list<UINT> commandIds);
