#pragma once
// Feuille6, the print window.

#include "app/model.h"

namespace zok {

class Program;

class Feuille6 : public Form {
 public:
  explicit Feuille6(Program& program);
  Program& prog;

 protected:
  void design() override;
};

}  // namespace zok
