#pragma once
// Regular expressions over texts: the standard engine with the ECMAScript grammar,
// matching the ANSI form of the texts one byte per character. Carriage returns never
// reach the engine, so CR LF texts match as LF texts.

#include "platform/Arrays.h"
#include "platform/CString.h"

// The longest text, counted without its carriage returns, that the engine is given.
// The engine recurses per character; on the large stack "(a|b)*" matches about four
// times this length before the stack runs out. Longer texts fail as the engine fails
// when its stack is exhausted.
constexpr int kMaxRegExTextLength = 100000;

// The largest repetition count, and the largest back-reference number, that a pattern
// may hold. The engine's compiler copies a repeated part once per count and reads
// these numbers without an overflow check.
constexpr int kMaxRegExCount = 1000;

// ":slash:" as "/", then ":backslash:" as "\", then ":minus:" as "-"; carriage
// returns removed.
CString DecodeRegExPattern(CString pattern);

// Patterns the engine cannot bear are refused before it sees them, as bad patterns
// are: a quantifier directly on a quantifier ("a**", "a{2}*"; stacked quantifiers take
// exponential time even on an empty text) fails as "Repeated character missing
// operand", the lazy "?" after a quantifier being part of it; a count above the limit
// as "Regex too complex"; a back-reference number above it as "Invalid back reference".

// Appends every match to the array (not cleared first); TRUE when the array is not
// empty then. An empty pattern answers FALSE at once; so does an engine failure,
// which keeps the matches appended before.
BOOL RegExFind(CString text, CString pattern, CStringArray& matches);

// The format applied to each match in turn, the text around the matches dropped.
// On an engine failure the failure's text instead.
CString RegExRebuild(CString text, CString pattern, CString format);

// The text with each match replaced by the format applied to it. On an engine
// failure the failure's text instead.
CString RegExReplace(CString text, CString pattern, CString format);
