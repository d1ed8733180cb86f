#pragma once
// The forms of the import records, registered with the form factory under the form class
// names their records give.

void RegisterImportForms();
