#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Feuille7, the score distribution window: one bar per score bucket, as long as the bucket's share of
// all counted grids.

#include <array>

#include "forms/model.h"

namespace zok {

class Program;

class Feuille7 : public Form {
 public:
  explicit Feuille7(Program& program);
  Program& prog;

 protected:
  void design() override;
  void on_load() override;

 private:
  std::array<Element*, 10> tranche_{}, nombre_{};
  Element* parties_ = nullptr;
};

}  // namespace zok
