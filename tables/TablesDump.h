#pragma once

#include <ostream>

#include "tables/WorldTables.h"

// Writes every table element as UTF-8, one per line, "name(index)<TAB>text",
// then the split's counters as "name<TAB>value".
void dumpTables(const WorldTables& tables, std::ostream& out);
