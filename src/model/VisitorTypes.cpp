/*
 * Turns the program's shared counter into visitor type numbers: a counter at 4 gives 1005.
 */
#include "model/VisitorTypes.h"

#include "model/IDCreator.h"

int NextVisitorTypeNumber()
{
    CIDCreator& creator = GetIDCreator();
    creator.SetCounter(creator.GetCounter() + 1);
    return 1000 + creator.GetCounter();
}
