#pragma once
// What the document viewer and the image display ask of the program's settings: which
// office conversions are on, which extensions are shown directly, whether an image
// starts fitted to the width, and the viewer's menu button. These are the neutral
// answers; the program's own options object derives from this class.

#include "platform/CString.h"

class CMenu;
class CObject;

class CFotoWinOptions
{
public:
    virtual ~CFotoWinOptions() = default;

    virtual int IsExcelConversionOn() { return 1; }
    virtual int IsOutlookConversionOn() { return 1; }
    virtual int IsWordConversionOn() { return 1; }
    // Names ".gif" twice; the program's own list names it once.
    virtual CString GetQuickViewExtensions() { return L".tif .jpg .gif .pdf .htm .html .gif .png"; }
    // The three file tests compare the lower-cased extension without its point exactly.
    virtual int IsLibreOfficeFile(CString path);
    virtual int IsOfficeFile(CString path);
    virtual int IsOutlookMessageFile(CString path);
    virtual void OnPopupCommand(int nCommandId, CObject* pRecord);
    virtual int IsFitWidthAtLoad() { return 0; }
    virtual void BuildPopupMenu(CMenu& menu, CString fileName, CObject* pRecord);
    virtual int IsBatchConversionOn() { return 1; }
    virtual int IsLibreOfficeConversionOn() { return 1; }
    virtual int IsOfficeConversionOn() { return 1; }
};
