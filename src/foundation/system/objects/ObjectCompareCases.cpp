/*
 * Holds the expected results as static tables and hands them out as spans, which stay valid after
 * the call.
 */
#include "foundation/system/objects/ObjectCompareCases.h"

namespace
{
// In the first row the object is compared with itself, so the other text has no bearing on the
// result.
const CompareObjectsCase kCompare[] = {
    {true, L"", TRUE, L"Test 3 fehlgeschlagen: Identische Objekte, erwartet wurde true."},
    {false, L"", TRUE, L"Test 4 fehlgeschlagen: Objekte mit gleichem Inhalt, erwartet wurde true."},
    {false, L"Neue Daten", FALSE,
     L"Test 5 fehlgeschlagen: Objekte mit unterschiedlichem Inhalt gleicher Größe, erwartet wurde false."},
    {false, L"Neue Daten mehr Daten", FALSE,
     L"Test 6 fehlgeschlagen: Objekte mit unterschiedlicher Serialisierungsgröße, erwartet wurde false."},
};

// The second row copies an object onto itself, and its number 101112 has to survive that.
const CopyObjectDataCase kCopy[] = {
    {789, false, L"Testfall 4 fehlgeschlagen: Daten wurden nicht korrekt kopiert."},
    {101112, true, L"Testfall 5 fehlgeschlagen: Objekt wurde beim Kopieren auf sich selbst verändert."},
};
} // namespace

std::span<const CompareObjectsCase> CompareObjectsCases()
{
    return kCompare;
}
std::span<const CopyObjectDataCase> CopyObjectDataCases()
{
    return kCopy;
}
// The type test both sets this text and compares against it.
const wchar_t* TestIsText()
{
    return L"Test Ok";
}
