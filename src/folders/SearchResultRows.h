#pragma once
// The rows of the search result list: folders and documents that a search finds add
// themselves here; the search pane installs the receiver at start-up. Without one the
// rows go nowhere.

#include "platform/CString.h"

#include <functional>

class CTreeEntry;

using SearchResultRowReceiver = std::function<void(const CString& first, const CString& second,
                                                   const CString& third, const CString& fourth, CTreeEntry* pEntry)>;

// An empty receiver removes it.
void SetSearchResultRowReceiver(SearchResultRowReceiver receiver);
void AddSearchResultRow(const CString& first, const CString& second, const CString& third, const CString& fourth,
                        CTreeEntry* pEntry);
