/*
 * Registers the program's classes and self-tests in one call, which the application makes during
 * its start, before the main window is created.
 */
#include "shell/ui/ProgramRegistrations.h"

#include "foundation/system/CsvFileSelfTestRegistration.h"
#include "foundation/system/DateSelfTestRegistration.h"
#include "foundation/system/PathSelfTestRegistration.h"
#include "foundation/system/ProcessorLoadSelfTestRegistration.h"
#include "foundation/system/ScannerSelfTestRegistration.h"
#include "foundation/system/SystemClassRegistration.h"
#include "foundation/system/SystemServiceSelfTestRegistration.h"
#include "foundation/text/TextSelfTestRegistration.h"
#include "model/ModelClassRegistration.h"
#include "model/ModelSelfTestRegistration.h"
#include "project/ProjectClassRegistration.h"
#include "ui/controls/ControlSelfTestRegistration.h"

// The model and project classes are registered through "Ensure" functions. The project one is
// called again later in the start by RegisterProjectDocumentTemplate, so it must stay repeatable.
void RegisterProgramClassesAndSelfTests()
{
    RegisterSystemArchiveClasses();
    RegisterTextSelfTests();
    RegisterPathSelfTests();
    RegisterDateSelfTests();
    RegisterSystemServiceSelfTests();
    RegisterScannerSelfTests();
    RegisterProcessorLoadSelfTests();
    RegisterCsvFileSelfTests();
    EnsureModelClassesRegistered();
    RegisterModelSelfTests();
    EnsureProjectClassesRegistered();
    RegisterControlSelfTests();
}
