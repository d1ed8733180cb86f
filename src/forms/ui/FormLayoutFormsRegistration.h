#pragma once
// The forms of the form-layout records, registered with the form factory under the form
// class names their records give.

void RegisterFormLayoutForms();
