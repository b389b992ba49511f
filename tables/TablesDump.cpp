/*
 * Turns every member of WorldTables into tab-separated UTF-8 lines: one helper per kind of member
 * (text list, record list, 16-bit counter) writes a line per element, and dumpTables calls them in
 * declaration order, so two builds' dumps compare line by line.
 */
#include "tables/TablesDump.h"

#include "toolkit/Text.h"

namespace {

void dumpList(const char* name, const toolkit::BoundedArray<toolkit::Text>& list, std::ostream& out)
{
    // The bounds are inclusive and taken from the array, so a month list also prints its empty
    // element 0: 13 lines, the first "monthNamesEn(0)" followed by a tab and nothing.
    for (long index = list.lower(); index <= list.upper(); ++index)
        out << name << '(' << index << ")\t" << toolkit::toUtf8(list(index)) << '\n';
}

// A record's fields at their full width, so that the padding shows.
void dumpRecords(const char* name, const toolkit::BoundedArray<CountryRec>& records, std::ostream& out)
{
    // Every record up to the upper bound is written, all 1000, not only the first countryCount.
    for (long index = records.lower(); index <= records.upper(); ++index) {
        const CountryRec& rec = records(index);
        out << name << '(' << index << ")\t" << toolkit::toUtf8(rec.Name.text()) << '\t'
            << toolkit::toUtf8(rec.Offset.text()) << '\t' << toolkit::toUtf8(rec.Offset2.text()) << '\t'
            << toolkit::toUtf8(rec.Part4.text()) << '\t' << toolkit::toUtf8(rec.Tail.text()) << '\t' << rec.Spare
            << '\n';
    }
}

void dumpValue(const char* name, toolkit::Int16 value, std::ostream& out)
{
    // The plain number, not the wrapper, goes to the stream.
    out << name << '\t' << value.value() << '\n';
}

}  // namespace

void dumpTables(const WorldTables& tables, std::ostream& out)
{
    dumpList("countryLines", tables.countryLines, out);
    dumpList("parseLines", tables.parseLines, out);
    dumpRecords("countries", tables.countries, out);
    dumpList("dayNamesEn", tables.dayNamesEn, out);
    dumpList("dayNamesGr", tables.dayNamesGr, out);
    dumpList("dayNamesGrPlain", tables.dayNamesGrPlain, out);
    dumpList("monthNamesGrGen", tables.monthNamesGrGen, out);
    dumpList("monthNamesGr", tables.monthNamesGr, out);
    dumpList("monthNamesEn", tables.monthNamesEn, out);
    dumpValue("countryCount", tables.countryCount, out);
    dumpValue("recNo", tables.recNo, out);
    dumpValue("lineNo", tables.lineNo, out);
    dumpValue("sep1", tables.sep1, out);
    dumpValue("sep2", tables.sep2, out);
    dumpValue("sep3", tables.sep3, out);
    dumpValue("sep4", tables.sep4, out);
}
