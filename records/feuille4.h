#pragma once
// Feuille4, the statistics window.

#include "app/model.h"

namespace zok {

class Program;

class Feuille4 : public Form {
 public:
  explicit Feuille4(Program& program);
  Program& prog;

 protected:
  void design() override;
};

}  // namespace zok
