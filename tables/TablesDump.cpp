#include "tables/TablesDump.h"

#include "toolkit/Text.h"

namespace {

void dumpList(const char* name, const toolkit::BoundedArray<toolkit::Text>& list, std::ostream& out)
{
    for (long index = list.lower(); index <= list.upper(); ++index)
        out << name << '(' << index << ")\t" << toolkit::toUtf8(list(index)) << '\n';
}

void dumpValue(const char* name, toolkit::Int16 value, std::ostream& out)
{
    out << name << '\t' << value.value() << '\n';
}

}  // namespace

void dumpTables(const WorldTables& tables, std::ostream& out)
{
    dumpList("countryLines", tables.countryLines, out);
    dumpList("dayNamesEn", tables.dayNamesEn, out);
    dumpList("dayNamesGr", tables.dayNamesGr, out);
    dumpList("dayNamesGrPlain", tables.dayNamesGrPlain, out);
    dumpList("monthNamesGrGen", tables.monthNamesGrGen, out);
    dumpList("monthNamesGr", tables.monthNamesGr, out);
    dumpList("monthNamesEn", tables.monthNamesEn, out);
    dumpValue("countryCount", tables.countryCount, out);
    dumpValue("recNo", tables.recNo, out);
    dumpValue("lineNo", tables.lineNo, out);
}
