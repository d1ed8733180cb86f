#pragma once
// The fixture profile of the export's golden file.

// Fills the user's profile with keys that meet every rule of the written file: the key
// filters, the sort order, all four written types and one that is not, edge values
// and texts, and sections that stay out.
void FillExportFixture();
