#pragma once
// Feuille0, the splash window.

#include "app/model.h"

namespace zok {

class Program;

class Feuille0 : public Form {
 public:
  explicit Feuille0(Program& program);
  Program& prog;

 protected:
  void design() override;
};

}  // namespace zok
