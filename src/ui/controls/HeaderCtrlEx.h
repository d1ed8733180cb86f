#pragma once
// The header of the sortable list. Its clicks reach the list as column-click events,
// so it needs no handling of its own; it names the list's header for the owners.

class CHeaderCtrlEx
{
};
