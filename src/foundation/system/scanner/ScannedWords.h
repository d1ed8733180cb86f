#pragma once
// Texts taken as sequences of the words the scanner reads: a word is a run of letters,
// digits and "_", or one other character; blanks and comments between words are skipped.

#include "foundation/system/scanner/Scanner.h"

// Whether both texts hold the same words in the same order; with ignoreCase both are
// upper-cased first. The copies start at the beginning, whatever the scanners had read.
BOOL EqualSyntax(CScanner first, CScanner second, BOOL ignoreCase);
// The word behind the first word equal to the separator (case-sensitive); the empty
// text when there is none or the separator ends the text.
CString WordBehind(const CString& text, const CString& separator);
// The leading digits of WordBehind as a number; 0 when that word does not begin with a digit.
int IntBehind(const CString& text, const CString& separator);
// The words re-flowed into lines of at most maxCol characters, joined by one blank
// and the lines by lineBreak. A word longer than maxCol stands alone on its line.
CString ZeilenumbruchStr(const CString& text, int maxCol, const CString& lineBreak);
