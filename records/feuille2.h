#pragma once
// Feuille2, the record entry window.

#include "app/model.h"

namespace zok {

class Program;

class Feuille2 : public Form {
 public:
  explicit Feuille2(Program& program);
  Program& prog;

 protected:
  void design() override;
};

}  // namespace zok
