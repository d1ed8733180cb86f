/*
 * Lists inputs and expected results for FormatStr and MatchStr as constant tables and lends them
 * out as spans. The marker row is compared exactly; a match score only has to come within
 * kMatchScoreTolerance. The match rows go through CheckMatchStrCases in order, and the first one
 * that misses ends the run, so the order decides which failure is shown.
 */
#include "foundation/text/patterns/TextFormattingCases.h"

namespace
{
// Only two texts per row: FormatStr gets the other five as its empty defaults. Here "%1" becomes A
// and "%2" becomes B, while the text around them is copied unchanged.
const MarkerPatternCase kFormatStr[] = {
    {L"Das ist %1 und %2", L"A", L"B", L"Das ist A und B"},
};

// Rows come in three groups by expected score. TC001 to TC031 expect 1, among them stars that
// cover nothing and gaps between fixed ends; TC032 to TC047 expect 0. TC048 to TC054 have an open
// end and gaps, so the score is the pattern's characters without stars divided by the matched
// stretch. In TC050 "data" starts at 10 and "set" ends at 33, which gives 7 over 23. Text outside
// the stretch does not count: TC008 scores 3 over 3 in spite of its "xx". Name and description
// serve the failure message alone.
const MatchCase kMatchStr[] = {
    {L"TC001", L"", L"", 1.0, L"Leerer Text mit leerem Muster"},
    {L"TC002", L"abc", L"*", 1.0, L"Nur Stern passt auf jeden Text"},
    {L"TC003", L"", L"*", 1.0, L"Nur Stern passt auch auf leeren Text"},
    {L"TC004", L"abc", L"**", 1.0, L"Doppelter Stern passt auf jeden Text"},
    {L"TC005", L"abc", L"abc", 1.0, L"Gleicher Text ohne Platzhalter"},
    {L"TC006", L"ABC", L"abc", 1.0, L"Groß-/Kleinschreibung wird nicht beachtet"},
    {L"TC007", L"abc", L"*abc", 1.0, L"Stern am Anfang passt auf nichts"},
    {L"TC008", L"xxabc", L"*abc", 1.0, L"Stern am Anfang passt auf Vorspann"},
    {L"TC009", L"abc", L"abc*", 1.0, L"Stern am Ende passt auf nichts"},
    {L"TC010", L"abcxx", L"abc*", 1.0, L"Stern am Ende passt auf Nachspann"},
    {L"TC011", L"ac", L"a*c", 1.0, L"Innerer Stern passt auf nichts"},
    {L"TC012", L"abc", L"a*c", 1.0, L"Innerer Stern passt auf ein Zeichen"},
    {L"TC013", L"axbyc", L"a*c", 1.0, L"Innerer Stern passt auf mehrere Zeichen"},
    {L"TC014", L"ac", L"*a*c*", 1.0, L"Sterne rundherum ohne Lücken"},
    {L"TC015", L"abc", L"a*b*c", 1.0, L"Zwei innere Sterne ohne Lücken"},
    {L"TC016", L"axbyc", L"a*b*c", 1.0, L"Zwei innere Sterne mit Lücken"},
    {L"TC017", L"axByC", L"A*b*C", 1.0, L"Innere Sterne, gemischte Schreibung"},
    {L"TC018", L"abc", L"a**c", 1.0, L"Doppelter innerer Stern auf ein Zeichen"},
    {L"TC019", L"ac", L"a**c", 1.0, L"Doppelter innerer Stern auf nichts"},
    {L"TC020", L"Prüfung", L"Prüf*g", 1.0, L"Umlaut im Muster"},
    {L"TC021", L"ÄhnlichkeitsÖl", L"Ä*Öl", 1.0, L"Großbuchstaben-Umlaute"},
    {L"TC022", L"EDV-Software", L"*EDV-Software*", 1.0, L"Sterne rundherum, ganzer Text"},
    {L"TC023", L"Meine EDV-Software", L"*EDV-Software*", 1.0, L"Sterne rundherum, mit Vorspann"},
    {L"TC024", L"Geschäfts-Firmenwert", L"Geschäfts*Firmenwert", 1.0, L"Fachbegriff ohne Einschub"},
    {L"TC025", L"Geschäfts- oder Firmenwert", L"Geschäfts*Firmenwert", 1.0, L"Fachbegriff mit Einschub"},
    {L"TC026", L"Selbst geschaffene Schutzrechte", L"Selbst geschaffene*Schutzrechte", 1.0, L"Muster mit Leerzeichen"},
    {L"TC027", L"axbyc", L"a*x*c", 1.0, L"Mittelteil mit Lücke dahinter"},
    {L"TC028", L"axc", L"a*x*c", 1.0, L"Mittelteil ohne Lücken"},
    {L"TC029", L"ab", L"a*b*", 1.0, L"Offenes Ende ohne Lücken"},
    {L"TC030", L"ab", L"*a*b", 1.0, L"Offener Anfang ohne Lücken"},
    {L"TC031", L"ab", L"*a*b*", 1.0, L"Beide Seiten offen ohne Lücken"},
    {L"TC032", L"a", L"", 0.0, L"Leeres Muster passt nicht auf Text"},
    {L"TC033", L"", L"a", 0.0, L"Leerer Text passt nicht auf Muster"},
    {L"TC034", L"ab", L"abc", 0.0, L"Text kürzer als Muster"},
    {L"TC035", L"abc", L"ab", 0.0, L"Text länger als Muster"},
    {L"TC036", L"abc", L"bc", 0.0, L"Muster passt nicht am Anfang"},
    {L"TC037", L"xabc", L"abc", 0.0, L"Vorspann ohne Stern"},
    {L"TC038", L"abcx", L"abc", 0.0, L"Nachspann ohne Stern"},
    {L"TC039", L"xabcx", L"abc", 0.0, L"Vor- und Nachspann ohne Stern"},
    {L"TC040", L"ab", L"*abc", 0.0, L"Teil fehlt bei Stern am Anfang"},
    {L"TC041", L"abcx", L"*abc", 0.0, L"Nachspann bei Stern nur am Anfang"},
    {L"TC042", L"ab", L"abc*", 0.0, L"Teil fehlt bei Stern am Ende"},
    {L"TC043", L"xabc", L"abc*", 0.0, L"Vorspann bei Stern nur am Ende"},
    {L"TC044", L"ab", L"a*c", 0.0, L"Letzter Teil fehlt"},
    {L"TC045", L"acx", L"a*c", 0.0, L"Nachspann bei innerem Stern"},
    {L"TC046", L"xac", L"a*c", 0.0, L"Vorspann bei innerem Stern"},
    {L"TC047", L"abc", L"a*b*d", 0.0, L"Letzter Teil kommt nicht vor"},
    {L"TC048", L"xaycz", L"*a*c*", 2.0 / 3.0, L"Lücke zwischen den Teilen"},
    {L"TC049", L"abc", L"*a*c*", 2.0 / 3.0, L"Ein Zeichen Lücke"},
    {L"TC050", L"Raw_Input_Data_and_the_Result_Set", L"*data*set", 7.0 / 23.0, L"Lange Lücke, offener Anfang"},
    {L"TC051", L"Start_of_the_Data_Value_and_more_text", L"start*value*", 10.0 / 23.0, L"Lange Lücke, offenes Ende"},
    {L"TC052", L"_a_x_b_y_c_z_", L"*a*b*c*", 3.0 / 9.0, L"Drei Teile mit Lücken"},
    {L"TC053", L"prefix_one_two_three", L"*one*three", 8.0 / 13.0, L"Zwei Wörter mit Lücke, offener Anfang"},
    {L"TC054", L"alpha_beta_gamma_suffix", L"alpha*gamma*", 10.0 / 16.0, L"Zwei Wörter mit Lücke, offenes Ende"},
};
} // namespace

// Both spans point at static tables, so they stay valid for the whole run and nobody has to free
// them. Their length comes from the table, so a new row needs no other change.
std::span<const MarkerPatternCase> FormatStrCases() { return kFormatStr; }
std::span<const MatchCase> MatchStrCases() { return kMatchStr; }
