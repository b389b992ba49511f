#pragma once

// The scenes, one file each under scenes/: each draws one picture of the
// card on a canvas of that picture's size.

#include "tools/pictures/Paint.h"

namespace pictures {

void drawBackground(Canvas& c);
void drawTree(Canvas& c);
void drawSnowman(Canvas& c);
void drawCandles(Canvas& c);
void drawPomegranate(Canvas& c);
void drawKaravaki(Canvas& c);
void drawVasilopita(Canvas& c);
void drawGifts(Canvas& c);
void drawBells(Canvas& c);
void drawLantern(Canvas& c);
void drawAngel(Canvas& c);
void drawVillage(Canvas& c);
void drawWreath(Canvas& c);
void drawFireworks(Canvas& c);
void drawOrnaments(Canvas& c);
void drawSleigh(Canvas& c);
void drawGingerbread(Canvas& c);
void drawCookies(Canvas& c);

}  // namespace pictures
