#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The program: it builds its ten windows and hands each the few things it uses: the app, the data
// file, the session (what outlives a game) or a part of it, and the ways to the other windows.
// Everything here lives as long as the program runs.

#include <functional>
#include <memory>
#include <string>

#include "forms/model.h"
#include "rules/data_file.h"
#include "windows/fenetres.h"
#include "windows/hand_offs.h"
#include "windows/session.h"

namespace zok {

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

  Session session;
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
  Feuille9& feuille9() { return *feuille9_; }

  // Opens the first window, the splash window.
  void start();
  // Ends the program as the Quitter command does, whichever window is open: the main window's
  // shut-down saves the game when it is loaded, else the program ends at once. Once ended, nothing.
  // It runs as an event of its own, after the handler under way.
  void quitter();
  // The same at once, even inside a handler that waits on a box: for a process that ends right
  // after, where that handler never resumes.
  void quitter_sans_attendre();

 private:
  // Gives the focus back to the main window, for the windows that return to the game.
  std::function<void()> vers_jeu();
  void fin();

  std::unique_ptr<Feuille0> feuille0_;
  std::unique_ptr<Feuille2> feuille2_;
  std::unique_ptr<Feuille3> feuille3_;
  std::unique_ptr<Feuille4> feuille4_;
  std::unique_ptr<Feuille5> feuille5_;
  std::unique_ptr<Feuille6> feuille6_;
  std::unique_ptr<Feuille7> feuille7_;
  std::unique_ptr<Feuille8> feuille8_;
  std::unique_ptr<Feuille9> feuille9_;
  std::unique_ptr<Feuille1> feuille1_;  // built last: it is handed the windows it opens
};

}  // namespace zok
