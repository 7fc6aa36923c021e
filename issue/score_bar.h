#pragma once
// A score from 0 to 1 as a bar of 20 cells at row 8, from column 44.

// Draws the bar in dark grey on light grey: one full block for a score
// below 0.05 and one more for every 0.05 above that, 20 from 0.95 on. A
// score of 1 or more shows the full bar; a score that is no number shows the
// smallest bar.
void DrawScoreBar(const float& score);
