#pragma once
// The owner of the markings that the image display shows, told when the user draws a new
// one, when the display has been idle and when a tour has passed the last marking.

#include "platform/Arrays.h"
#include "platform/CString.h"

class CFotoKennzeichnung;

using CFotoKennzeichnungArray = CArray<CFotoKennzeichnung*, CFotoKennzeichnung*>;

class CFotoMarkingSource
{
public:
    virtual ~CFotoMarkingSource() = default;

    // The marking just begun, or null.
    virtual CFotoKennzeichnung* TakeNewMarking() = 0;
    // Idle for 5 seconds without markings, or the tour passed the last marking.
    virtual void OnIdle() = 0;
    // The left button was released after drawing a marking.
    virtual void OnMarkingFinished() = 0;
    // The left button was pressed with Ctrl held, on the shown file.
    virtual void BeginMarking(CString fileName) = 0;
    virtual void FillMarkingList(CFotoKennzeichnungArray& markings) = 0;
};
