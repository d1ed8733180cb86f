/*
 * Pins the character table of MakeAsciiName and the names it makes from German and French text.
 */
#include "foundation/system/files/AsciiName.h"

#include "../CStringPrinter.h"

#include <gtest/gtest.h>

TEST(MakeAsciiName, ReplacesTheTableInItsStoredOrder)
{
    EXPECT_EQ(CString(g_szAsciiNameReplaced), CString(L"^°.²³ *!\"' $%&/[]()=*+#.:,;@\\"));
    // The length counts repeats: blank, '*' and '.' each stand in the table twice, so 29 entries
    // cover 26 different characters.
    EXPECT_EQ(CString(g_szAsciiNameReplaced).GetLength(), 29);
}

TEST(MakeAsciiName, WritesOutUmlautsAndAccentsAndReplacesPunctuation)
{
    // Outer white space is trimmed before blanks become underscores, hence no leading "_" for "
    // Größe". Characters outside the table, such as "ñ" or "?", pass unchanged.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"  Größe Übersicht.pdf", L"Groesse_Uebersicht_pdf"},
        {L"Café (neu)", L"Cafe__neu_"},
        {L"ÂÊÎÔÛÉÈÀÙÇ âêîôûéèàùç", L"AEIOUEEAUC_aeioueeauc"},
        {L"a^b°c²d³e*f!g\"h'i$j%k&l/m[n]o(p)q=r+s#t:u,v;w@x\\y",
         L"a_b_c_d_e_f_g_h_i_j_k_l_m_n_o_p_q_r_s_t_u_v_w_x_y"},
        {L"-_?<>|~{}0123 ñ", L"-_?<>|~{}0123_ñ"},
        {L"\t ä \n", L"ae"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(MakeAsciiName(text), CString(expected)) << text;
}
