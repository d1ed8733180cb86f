/*
 * Hands the runtime classes of the archived parameter values to EnsureClassesRegistered as one
 * list; another archived value class has to be added to it.
 */
#include "panes/ParameterClassRegistration.h"

#include "panes/CopyParameter.h"
#include "panes/EMailDialog.h"
#include "panes/Eingabe_Dateiname.h"
#include "panes/Eingabe_Ordnername.h"
#include "panes/VerzeichnisPfad.h"

void EnsureParameterClassesRegistered()
{
    EnsureClassesRegistered({RUNTIME_CLASS(CEingabe_Dateiname), RUNTIME_CLASS(CEingabe_Ordnername),
                             RUNTIME_CLASS(CVerzeichnisPfad), RUNTIME_CLASS(CEMailDialog),
                             RUNTIME_CLASS(CCopyParameter)});
}
