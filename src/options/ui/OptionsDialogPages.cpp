/*
 * Holds the control ids of the options pages in fixed tables and returns references to them, so
 * callers copy nothing.
 */
#include "options/ui/OptionsDialogPages.h"

namespace
{
// The row's position is the page index: the row starting with 1066 is 5, OptionsPageKonvertierung.
// No id stands in two rows or in kNeverShown.
const std::vector<int> kPages[OptionsPageCount] = {
    {1002, 1001, 1004, 1003, 1006, 1005, 1008, 1007, 1011, 1012},
    {1013, 1014, 1015, 1016, 1017, 1018, 1020, 1019, 1021, 1022, 1023},
    {1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1034, 1035, 1036, 1037, 1038},
    {1043, 1042, 1044, 1045, 1046, 1047, 1048, 1049, 1050, 1051, 1052, 1053, 1054, 1122, 1123, 1055, 1057, 1056,
     1059, 1058, 1061, 1060},
    {1065, 1064, 1063, 1062},
    {1066, 1067, 1068, 1069, 1070, 1071, 1072, 1073, 1074, 1075, 1100, 1101, 1116, 1117},
    {1084, 1085, 1086, 1088, 1087, 1115, 1102, 1103, 1118, 1119},
    {1092, 1093, 1094, 1110, 1111, 1112, 1113, 1114, 1120, 1121},
};
const std::vector<int> kNeverShown = {1089, 1090, 1091, 1095, 1096, 1097};
const std::vector<int> kNone;
} // namespace

const std::vector<int>& OptionsPageControlIds(int nPage)
{
    return nPage >= 0 && nPage < OptionsPageCount ? kPages[nPage] : kNone;
}

const std::vector<int>& OptionsHiddenControlIds()
{
    return kNeverShown;
}
