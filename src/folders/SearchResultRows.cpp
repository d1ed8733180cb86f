/*
 * Hands each search result row to a single replaceable receiver kept in a function-local static,
 * and tests it before the call because an empty std::function would throw.
 */
#include "folders/SearchResultRows.h"

namespace
{
SearchResultRowReceiver& Receiver()
{
    static SearchResultRowReceiver receiver;
    return receiver;
}
} // namespace

void SetSearchResultRowReceiver(SearchResultRowReceiver receiver)
{
    Receiver() = std::move(receiver);
}

void AddSearchResultRow(const CString& first, const CString& second, const CString& third, const CString& fourth,
                        CTreeEntry* pEntry)
{
    if (Receiver())
        Receiver()(first, second, third, fourth, pEntry);
}
