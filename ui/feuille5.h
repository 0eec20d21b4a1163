#pragma once
// Feuille5, the rules window.

#include "app/model.h"

namespace zok {

class Program;

class Feuille5 : public Form {
 public:
  explicit Feuille5(Program& program);
  Program& prog;

 protected:
  void design() override;
};

}  // namespace zok
