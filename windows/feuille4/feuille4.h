#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Feuille4, the statistics window: averages over every game counted in the data file.

#include <array>

#include "forms/model.h"

namespace zok {

class Program;

class Feuille4 : public Form {
 public:
  explicit Feuille4(Program& program);
  Program& prog;

 protected:
  void design() override;
  void on_load() override;

 private:
  void decrire();  // the figures as a screen reader reads them
  std::array<Element*, 13> etim_{}, etis_{};
  std::array<Element*, 6> pourcent_{};
  Element* colm_ = nullptr;
  Element* cols_ = nullptr;
  Element* etitm_ = nullptr;
  Element* nbpartie_ = nullptr;
};

}  // namespace zok
