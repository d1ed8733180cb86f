#include "forms/FormLayoutClassRegistration.h"

#include "model/ModelClassRegistration.h"

void EnsureFormLayoutClassesRegistered()
{
    // The records' notes are archived objects of the tree model.
    EnsureModelClassesRegistered();
}
