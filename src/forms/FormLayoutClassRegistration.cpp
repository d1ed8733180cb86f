#include "forms/FormLayoutClassRegistration.h"

#include "forms/FormElement.h"
#include "forms/LayoutRecordRegistration.h"
#include "model/ModelClassRegistration.h"

void EnsureFormLayoutClassesRegistered()
{
    // The records' notes are archived objects of the tree model.
    EnsureModelClassesRegistered();
    RegisterFormElementClasses();
    RegisterLayoutRecordClasses();
}
