#pragma once

#include <gtest/gtest.h>

#include "tables/WorldTables.h"

namespace testing_support {

// What a split over nothing but blank lines leaves, as at every real
// start-up: no record counted or written, the cursors past the last line,
// and no ";" position remembered.
inline ::testing::AssertionResult madeNoRecord(const WorldTables& tables)
{
    struct Expected {
        const char* name;
        toolkit::Int16 actual;
        int wanted;
    };
    for (const Expected& field : {Expected{"countryCount", tables.countryCount, 0}, Expected{"recNo", tables.recNo, 1},
                                  Expected{"lineNo", tables.lineNo, 612}, Expected{"sep1", tables.sep1, 0},
                                  Expected{"sep2", tables.sep2, 0}, Expected{"sep3", tables.sep3, 0},
                                  Expected{"sep4", tables.sep4, 0}}) {
        if (field.actual.value() != field.wanted)
            return ::testing::AssertionFailure()
                   << field.name << " is " << field.actual.value() << ", not " << field.wanted;
    }
    for (long index = 1; index <= 1000; ++index)
        if (!(tables.countries(index) == CountryRec()))
            return ::testing::AssertionFailure() << "record " << index << " was written";
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
