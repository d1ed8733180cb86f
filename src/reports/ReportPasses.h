#pragma once
// The layout passes of a print job: first one that counts the pages without writing
// any, then one per page. Each starts at the top of page 1 with the page size of the
// device context's attribute device (its HORZRES and VERTRES).

class CBericht;
class CDC;

// Page to draw 0: only the header and footer are painted (with 0 for "[Seite]") and the
// page breaks counted. Answers the number of pages, which also becomes the report's total.
int RunCountingPass(CBericht& report, CDC& dc);
// The pass that writes the page; answers whether the layout went on past it, that is
// whether further pages follow.
bool RunPagePass(CBericht& report, CDC& dc, int page, int previewFlag);
