/*
 * Words a millisecond count in German, choosing singular or plural after rounding.
 */
#include "foundation/text/numbers/DurationTexts.h"

CString SecondsText(unsigned milliseconds)
{
    // 0 and 1499 give 1, 1500 gives 2, and 2499 still gives 2.
    const unsigned seconds = milliseconds < 1500 ? 1 : (milliseconds + 500) / 1000;
    CString text;
    text.Format(seconds == 1 ? L"%u Sekunde" : L"%u Sekunden", seconds);
    return text;
}
