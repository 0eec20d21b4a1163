#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The program: it builds its nine windows, hands each the few things it uses, and holds the state
// they share (the module-level state of the game: the data file, the main window's recorded
// position, the last ten one-player scores, the move history with its replay, the record merge
// results, the print data and the saved-game list).
// Everything here lives as long as the program runs; a new game reloads the main window but keeps
// all of it.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "forms/model.h"
#include "game/relecture.h"
#include "rules/bilan.h"
#include "rules/data_file.h"
#include "windows/hand_offs.h"

namespace zok::strategie {
class Service;
}

namespace zok {

class Feuille0;
class Feuille1;
class Feuille2;
class Feuille3;
class Feuille4;
class Feuille5;
class Feuille6;
class Feuille7;
class Feuille8;

// The saved-game list.
struct SavedGames {
  static constexpr int max_parties = 50;
  std::array<int, max_parties + 1> pos_parties{};             // position of the "<" of game k (from 1)
  std::array<std::string, max_parties + 1> noms_parties{};    // first 10 characters of its name
  int partie_affichee = 0;
};

class Program {
 public:
  Program(Platform& platform, std::string data_path, Look look = Look::Standard);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Platform& platform;
  App app;
  DataFile ini;
  const Look look;

  int haut_fenetre = 0;
  int gauche_fenetre = 0;
  std::array<std::int16_t, 10> dernieres_parties{};
  int pos_partie = 0;
  RecordResults records;
  PrintData impression;
  SavedGames parties;
  // The moves of the game, recorded or loaded from a saved game, and the replay's cursor and mode.
  Relecture relecture;
  // The strategy engine's tables for the coach and the computer: built in the background (or read
  // from the user's cache) at their first use, kept for the whole run.
  std::unique_ptr<strategie::Service> moteur;
  // Milliseconds between two steps of the computer's turn (a roll, a keep, a cell).
  int pas_ordinateur = 400;

  Feuille0& feuille0() { return *feuille0_; }
  Feuille1& feuille1() { return *feuille1_; }
  Feuille2& feuille2() { return *feuille2_; }
  Feuille3& feuille3() { return *feuille3_; }
  Feuille4& feuille4() { return *feuille4_; }
  Feuille5& feuille5() { return *feuille5_; }
  Feuille6& feuille6() { return *feuille6_; }
  Feuille7& feuille7() { return *feuille7_; }
  Feuille8& feuille8() { return *feuille8_; }

  // Opens the first window, the splash window.
  void start();
  // Ends the program as the Quitter command does, whichever window is open: the main window's
  // shut-down saves the game when it is loaded, else the program ends at once. Once ended, nothing.
  void quitter();

 private:
  // What the windows placed beside the main window read when they open.
  PositionJeu position() const { return {haut_fenetre, gauche_fenetre}; }
  // Gives the focus back to the main window, for the windows that return to the game.
  std::function<void()> vers_jeu();

  std::unique_ptr<Feuille0> feuille0_;
  std::unique_ptr<Feuille1> feuille1_;
  std::unique_ptr<Feuille2> feuille2_;
  std::unique_ptr<Feuille3> feuille3_;
  std::unique_ptr<Feuille4> feuille4_;
  std::unique_ptr<Feuille5> feuille5_;
  std::unique_ptr<Feuille6> feuille6_;
  std::unique_ptr<Feuille7> feuille7_;
  std::unique_ptr<Feuille8> feuille8_;
};

}  // namespace zok
