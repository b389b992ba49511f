#pragma once

#include <ostream>

#include "tables/WorldTables.h"

// Writes every table element as UTF-8, one per line, "name(index)<TAB>text",
// in the order the tables are declared: a country record's text is its five
// fields at full width and Spare, separated by tabs. Then the split's
// counters and separator positions as "name<TAB>value".
void dumpTables(const WorldTables& tables, std::ostream& out);
