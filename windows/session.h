#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// What outlives a game, for as long as the program runs: a new game reloads the main window and
// keeps all of it. The main window's recorded position, the series of the last ten one-player
// scores, the saved-game list, the moves of the game with their replay, the results of the last
// end-of-game accounting, the sheet handed to the print window, and the strategy engine's service.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/relecture.h"
#include "rules/bilan.h"
#include "strategy/cout_joue.h"
#include "strategy/service.h"
#include "windows/hand_offs.h"

namespace zok {

// The saved-game list: every saved game, in file order from 1. Entry 0 stands for none (position 0,
// no name): a list with no game shows it.
struct SavedGames {
  std::vector<int> pos_parties{0};            // position of the "<" of game k
  std::vector<std::string> noms_parties{""};  // first 10 characters of its name
  int partie_affichee = 0;
};

struct Session {
  int haut_fenetre = 0;
  int gauche_fenetre = 0;
  std::array<std::int16_t, 10> dernieres_parties{};
  int pos_partie = 0;
  SavedGames parties;
  // The moves of the game, recorded or loaded from a saved game, and the replay's cursor and mode.
  Relecture relecture;
  RecordResults records;
  PrintData impression;
  // The strategy engine's tables for the coach and the computer: built in the background (or read
  // from the user's cache) at their first use, kept for the whole run.
  std::unique_ptr<strategie::Service> moteur =
      std::make_unique<strategie::Service>(strategie::dossier_cache_defaut());
  // How the coach and the analysis refine a mid-game cost by games played on.
  strategie::ReglageCout affinage;

  // What the windows placed beside the main window read when they open.
  PositionJeu position() const { return {haut_fenetre, gauche_fenetre}; }
};

}  // namespace zok
