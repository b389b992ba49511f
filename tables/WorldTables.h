#pragma once

#include "tables/CountryRec.h"
#include "toolkit/BoundedArray.h"
#include "toolkit/Int16.h"
#include "toolkit/Text.h"

// The world-time and calendar tables of Module1, with the procedure that
// fills them once at start-up. Every member starts as 0 or the empty text,
// and every array exists with its full bounds for the object's whole life.
struct WorldTables {
    toolkit::BoundedArray<toolkit::Text> countryLines{1, 235};

    // Nothing in the program writes parseLines, so at start-up the split
    // finds only blank lines; tests and the fuzzer fill it to exercise it.
    toolkit::BoundedArray<toolkit::Text> parseLines{1, 1000};
    toolkit::BoundedArray<CountryRec> countries{1, 1000};
    toolkit::Int16 countryCount;
    toolkit::Int16 recNo;
    toolkit::Int16 lineNo;

    // These belong to LoadTables and keep their values from one call to the
    // next; they live here so that every run starts them at 0.
    toolkit::Int16 sep1;
    toolkit::Int16 sep2;
    toolkit::Int16 sep3;
    toolkit::Int16 sep4;

    toolkit::BoundedArray<toolkit::Text> dayNamesEn{1, 7};
    toolkit::BoundedArray<toolkit::Text> dayNamesGr{1, 7};
    toolkit::BoundedArray<toolkit::Text> dayNamesGrPlain{1, 7};
    toolkit::BoundedArray<toolkit::Text> monthNamesGrGen{0, 12};
    toolkit::BoundedArray<toolkit::Text> monthNamesGr{0, 12};
    toolkit::BoundedArray<toolkit::Text> monthNamesEn{0, 12};

    // Runs the three stages in order. A run-time error stops it where it
    // happens and passes on unchanged: what was stored stays stored, and the
    // later steps and stages do not run.
    void LoadTables();

    // The stages, public so that each can be exercised on its own.
    void FillCountryLines();
    void SplitCountryLines();
    void FillNameLists();

private:
    void splitLine(const toolkit::Text& line, CountryRec& rec);
};
