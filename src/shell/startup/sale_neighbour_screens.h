#pragma once
// Fills the sale's table of neighbouring screens (features/sale/sale_neighbours.h):
// the sale page of the frame, and for every domain whose screen this
// version does not have yet, the not-in-this-version notice under the
// entry's name. Process-wide, installed once at start-up; tests install
// and remove it around each case.

void installSaleNeighbourScreens();
void removeSaleNeighbourScreens();
