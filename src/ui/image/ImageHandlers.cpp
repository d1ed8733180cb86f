#include "ui/image/ImageHandlers.h"

#include <wx/image.h>
#include <wx/log.h>

#include <mutex>

void EnsureImageHandlers()
{
    static std::once_flag once;
    // Handlers already added by the application are kept; wx skips a second one of a name.
    std::call_once(once,
                   []
                   {
                       wxLogNull quiet;
                       wxInitAllImageHandlers();
                   });
}
