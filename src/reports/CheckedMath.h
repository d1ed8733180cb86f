#pragma once
// Square roots that fail quietly, for the value functions of chart curves: the C
// library has no handler for its math errors that a program could install, so a root
// that cannot be taken gives 0 here instead. Every other math error keeps the library's
// behaviour.

// The square root; 0 for a negative argument or one that is not a number.
double CheckedSqrt(double value);
