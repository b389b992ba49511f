#pragma once

#include "tables/WorldTables.h"
#include "toolkit/Int16.h"

class Form1;

// The program's one module: the slideshow's variables and the tables, one
// object per run, so every run (and every test) starts from zero.
class Module1 {
public:
    // Movement states of the picture on show.
    static constexpr long MovingUpLeft = 1;
    static constexpr long MovingUpRight = 2;
    static constexpr long MovingDownRight = 3;
    static constexpr long SwitchingPicture = 4;

    toolkit::Int16 ballState;
    toolkit::Int16 ballIndex;
    toolkit::Int16 lastBall;
    toolkit::Int16 ballStep;

    WorldTables tables;

    void LoadTables() { tables.LoadTables(); }

    // One tick of the slideshow on Form1's control array picball. ballNo
    // is ballIndex itself, passed by reference: after the switch advances
    // ballIndex, every later access through ballNo reaches the new picture.
    void MoveBall(Form1& form, toolkit::Int16& ballNo);
};
