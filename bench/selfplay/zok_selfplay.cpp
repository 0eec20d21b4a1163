// Self-play of one-player games on the strategy engine: zok_selfplay --games N --seed S
// --policy greedy|expert [--threads T] [--cache DIR]. Game g rolls its dice from seed S + g, so a run
// is the same whatever the number of threads. The last line printed is "mean M sd D games G".

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "strategy/coach.h"
#include "strategy/service.h"

namespace zs = zok::strategie;

namespace {

int jouer_partie(std::uint64_t graine, const zs::Evaluateur& evaluateur) {
  std::mt19937_64 rng(graine);
  auto de = [&] { return static_cast<int>(rng() % 6) + 1; };
  zs::Position p;
  for (int tour = 0; tour < zs::nb_cases; ++tour) {
    const zs::SolutionTour solution(p, evaluateur);
    for (int& d : p.des) d = de();
    p.lancers = 1;
    for (;;) {
      const zs::Decision d = solution.meilleure(p.des, p.lancers);
      if (d.est_case()) {
        p = zs::jouer(p, d.cellule);
        break;
      }
      for (std::size_t k = 0; k < 5; ++k)
        if (!d.garde[k]) p.des[k] = de();
      ++p.lancers;
    }
  }
  return zs::total(p);
}

[[noreturn]] void usage() {
  std::fprintf(stderr, "usage: zok_selfplay --games N --seed S --policy greedy|expert [--threads T] [--cache DIR]\n");
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  long parties = 1000;
  std::uint64_t graine = 1;
  std::string politique = "expert", cache;
  int fils = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) usage();
    const char* v = argv[++i];
    if (a == "--games") parties = std::atol(v);
    else if (a == "--seed") graine = std::strtoull(v, nullptr, 10);
    else if (a == "--policy") politique = v;
    else if (a == "--threads") fils = std::max(1, std::atoi(v));
    else if (a == "--cache") cache = v;
    else usage();
  }
  if (parties <= 0 || (politique != "greedy" && politique != "expert")) usage();

  zs::Evaluateur evaluateur = zs::Evaluateur::glouton();
  if (politique == "expert") {
    const auto debut = std::chrono::steady_clock::now();
    auto valeurs = cache.empty() ? std::make_shared<const zs::Valeurs>(*zs::Valeurs::calculer(fils))
                                 : zs::charger_ou_calculer(cache, fils);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    std::printf("tables ready in %.2f s\n", s);
    evaluateur = zs::Evaluateur::expert(valeurs);
  }

  std::vector<int> totaux(static_cast<std::size_t>(parties));
  std::atomic<long> suivante{0};
  auto travail = [&] {
    for (long g; (g = suivante++) < parties;)
      totaux[static_cast<std::size_t>(g)] = jouer_partie(graine + static_cast<std::uint64_t>(g), evaluateur);
  };
  std::vector<std::thread> aides;
  for (int t = 1; t < fils; ++t) aides.emplace_back(travail);
  travail();
  for (auto& t : aides) t.join();

  double somme = 0, carres = 0;
  for (int t : totaux) somme += t;
  const double moyenne = somme / static_cast<double>(parties);
  for (int t : totaux) carres += (t - moyenne) * (t - moyenne);
  const double ecart = parties > 1 ? std::sqrt(carres / static_cast<double>(parties - 1)) : 0.0;
  std::printf("mean %.2f sd %.2f games %ld\n", moyenne, ecart, parties);
  return 0;
}
