#pragma once
// The computer opponent's scoring functions for placing a card on a cell.

namespace server {

class Grid;
class Minor;
class ServerGrid;

class PowerCalculate {
  public:
    // The card's health and power against the strongest of its side (board and affordable offers);
    // not a number when that side has no power or no health at all (the card is then never chosen).
    static float PowerPiority(Minor* m);
    // 0 on terrain that hinders skills, else 1.
    static float SkillPiority(ServerGrid* cell);
    // 0 on harmful terrain (either fire land, shadow), 1 on helpful terrain, else 0.5.
    static float EnvironmentPiority(ServerGrid* cell);
    // 1 for every cell but row 3, lane 3.
    static float ActionPiority(Grid* cell);
    // How well the own cards in front of the cell shield it.
    static float SafetyPiority(ServerGrid* cell);
};

}  // namespace server
