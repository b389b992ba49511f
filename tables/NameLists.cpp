#include "tables/WorldTables.h"

void WorldTables::FillNameLists()
{
    // The week starts with Sunday at index 1, as the platform numbers
    // weekdays, so a weekday number indexes its name directly.
    dayNamesEn(1) = u"Sunday";
    dayNamesEn(2) = u"Monday";
    dayNamesEn(3) = u"Tuesday";
    dayNamesEn(4) = u"Wednesday";
    dayNamesEn(5) = u"Thursday";
    dayNamesEn(6) = u"Friday";
    dayNamesEn(7) = u"Saturday";

    // Each accent is one precomposed letter with tonos, never a letter
    // followed by a combining mark, so lengths count letters.
    dayNamesGr(1) = u"Κυριακή";
    dayNamesGr(2) = u"Δευτέρα";
    dayNamesGr(3) = u"Τρίτη";
    dayNamesGr(4) = u"Τετάρτη";
    dayNamesGr(5) = u"Πέμπτη";
    dayNamesGr(6) = u"Παρασκευή";
    dayNamesGr(7) = u"Σάββατο";

    dayNamesGrPlain(1) = u"Κυριακη";
    dayNamesGrPlain(2) = u"Δευτερα";
    dayNamesGrPlain(3) = u"Τριτη";
    dayNamesGrPlain(4) = u"Τεταρτη";
    dayNamesGrPlain(5) = u"Πεμπτη";
    dayNamesGrPlain(6) = u"Παρασκευη";
    dayNamesGrPlain(7) = u"Σαββατο";

    // Months run from 1 (January) to 12; element 0 of each month list stays
    // empty so that a month number indexes its name directly.
    monthNamesGrGen(1) = u"ΙΑΝΟΥΑΡΙΟΥ";
    monthNamesGrGen(2) = u"ΦΕΒΡΟΥΑΡΙΟΥ";
    monthNamesGrGen(3) = u"ΜΑΡΤΙΟΥ";
    monthNamesGrGen(4) = u"ΑΠΡΙΛΙΟΥ";
    monthNamesGrGen(5) = u"ΜΑΙΟΥ";
    monthNamesGrGen(6) = u"ΙΟΥΝΙΟΥ";
    monthNamesGrGen(7) = u"ΙΟΥΛΙΟΥ";
    monthNamesGrGen(8) = u"ΑΥΓΟΥΣΤΟΥ";
    monthNamesGrGen(9) = u"ΣΕΠΤΕΜΒΡΙΟΥ";
    monthNamesGrGen(10) = u"ΟΚΤΩΒΡΙΟΥ";
    monthNamesGrGen(11) = u"ΝΟΕΜΒΡΙΟΥ";
    monthNamesGrGen(12) = u"ΔΕΚΕΜΒΡΙΟΥ";

    monthNamesGr(1) = u"ΙΑΝΟΥΑΡΙΟΣ";
    monthNamesGr(2) = u"ΦΕΒΡΟΥΑΡΙΟΣ";
    monthNamesGr(3) = u"ΜΑΡΤΙΟΣ";
    monthNamesGr(4) = u"ΑΠΡΙΛΙΟΣ";
    monthNamesGr(5) = u"ΜΑΙΟΣ";
    monthNamesGr(6) = u"ΙΟΥΝΙΟΣ";
    monthNamesGr(7) = u"ΙΟΥΛΙΟΣ";
    monthNamesGr(8) = u"ΑΥΓΟΥΣΤΟΣ";
    monthNamesGr(9) = u"ΣΕΠΤΕΜΒΡΙΟΣ";
    monthNamesGr(10) = u"ΟΚΤΩΒΡΙΟΣ";
    monthNamesGr(11) = u"ΝΟΕΜΒΡΙΟΣ";
    monthNamesGr(12) = u"ΔΕΚΕΜΒΡΙΟΣ";

    monthNamesEn(1) = u"JANUARY";
    monthNamesEn(2) = u"FEBRUARY";
    monthNamesEn(3) = u"MARCH";
    monthNamesEn(4) = u"APRIL";
    monthNamesEn(5) = u"MAY";
    monthNamesEn(6) = u"JUNE";
    monthNamesEn(7) = u"JULY";
    monthNamesEn(8) = u"AUGUST";
    monthNamesEn(9) = u"SEPTEMBER";
    monthNamesEn(10) = u"OCTOBER";
    monthNamesEn(11) = u"NOVEMBER";
    monthNamesEn(12) = u"DECEMBER";
}
