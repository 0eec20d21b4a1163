#pragma once
// Feuille3, the best-scores window.

#include "app/model.h"

namespace zok {

class Program;

class Feuille3 : public Form {
 public:
  explicit Feuille3(Program& program);
  Program& prog;

 protected:
  void design() override;
};

}  // namespace zok
