#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Feuille2, the record entry window: congratulates the players on the records of the game that has
// just ended, one record at a time, each "OK" showing the next.

#include "forms/model.h"

namespace zok {

class Program;

class Feuille2 : public Form {
 public:
  explicit Feuille2(Program& program);
  Program& prog;

  // The next record to look at: category, then player within the category.
  int cat_courante = 0;
  int joueur_courant = 0;

  // Shows the next record entered in the last end-of-game pass, or closes the window after the last.
  void record_suivant();

 protected:
  void design() override;
  void on_load() override;

 private:
  Element* nom = nullptr;
  Element* rang = nullptr;
  Element* score = nullptr;
};

}  // namespace zok
