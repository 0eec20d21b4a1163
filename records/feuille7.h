#pragma once
// Feuille7, the score distribution window.

#include "app/model.h"

namespace zok {

class Program;

class Feuille7 : public Form {
 public:
  explicit Feuille7(Program& program);
  Program& prog;

 protected:
  void design() override;
};

}  // namespace zok
