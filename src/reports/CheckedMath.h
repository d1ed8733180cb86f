#pragma once
// Square roots that fail quietly: the C library here offers no handler for its math
// errors, so the effect the program's handler had for "sqrt" is this function's, offered
// to the value functions of chart curves. Every other math error keeps the library's
// behaviour.

// The square root; 0 for a negative argument or one that is not a number.
double CheckedSqrt(double value);
