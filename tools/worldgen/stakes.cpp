// The network of stakes between corporations: holding companies with large
// stakes, a few conglomerates controlling subsidiaries, banks and insurers
// with portfolio stakes, and some companies holding parts of smaller ones.
#include <algorithm>

#include "setup/world_symbols.h"
#include "tools/worldgen/world.h"

namespace worldgen {
namespace {

constexpr int kMaxStakes = 15;     // holding slots of an entity
constexpr int kMinorityCap = 75;   // minority stakes leave a quarter public
constexpr int kConglomerates = 10;
// Industries whose large companies control subsidiaries in other fields.
constexpr int kConglomerateIndustries[] = {10, 13, 14, 20, 22, 28, 29, 32, 51, 54, 63};

class Network {
 public:
  Network(World& world, tess::Rng& rng)
      : world_(world), rng_(rng), held_(kMaxEntity + 1), conglomerate_(kMaxEntity + 1) {
    for (const Entity& e : world.all()) {
      if (e.active && IsOperating(e.industry)) operating_.push_back(e.slot);
    }
  }

  void Conglomerates();
  void HoldingPortfolios();
  void ConglomerateSubsidiaries();
  void Portfolios(int first, int last, double share, int most, int maxPct);
  void CorporateStakes();

 private:
  // Holders only hold entities of a lower level, so no ring of stakes forms:
  // holding companies above banks and insurers above conglomerates above
  // the other companies, which hold only smaller ones.
  int Level(int n) const {
    const Entity& e = world_[n];
    if (e.industry == kHoldingIndustry) return 40;
    if (e.industry <= kInsurerIndustry) return 30;
    return conglomerate_[n] ? 20 : e.size;
  }

  bool Add(int holder, int held, int pct) {
    Entity& h = world_[holder];
    const Entity& t = world_[held];
    const int cap = pct > 50 ? kMaxHeldPct : kMinorityCap;
    if (!t.active || t.industry > 69 || Level(held) >= Level(holder)) return false;
    // The special slots are widely held blue chips.
    if (!tess::SpecialSymbol(held).empty() && pct > 15) return false;
    if (h.stakes.size() >= kMaxStakes || held_[held] + pct > cap) return false;
    for (const Stake& s : h.stakes) {
      if (s.held == held) return false;
    }
    h.stakes.push_back({held, pct});
    held_[held] += pct;
    return true;
  }

  // Up to 40 draws for one stake among `pool`.
  bool AddFrom(int holder, const std::vector<int>& pool, int pctFrom, int pctTo, int minSize) {
    for (int tries = 0; tries < 40 && !pool.empty(); ++tries) {
      const int held = pool[static_cast<size_t>(rng_.Range(0, static_cast<int64_t>(pool.size()) - 1))];
      if (world_[held].size < minSize) continue;
      if (Add(holder, held, static_cast<int>(rng_.Range(pctFrom, pctTo)))) return true;
    }
    return false;
  }

  int Draw(int from, int to) { return static_cast<int>(rng_.Range(from, to)); }

  World& world_;
  tess::Rng& rng_;
  std::vector<int> held_;
  std::vector<bool> conglomerate_;
  std::vector<int> operating_;
  std::vector<int> parents_;
};

void Network::Conglomerates() {
  std::vector<int> candidates;
  for (int n : operating_) {
    const Entity& e = world_[n];
    if (e.size >= 8 && std::ranges::find(kConglomerateIndustries, e.industry) !=
                           std::end(kConglomerateIndustries)) {
      candidates.push_back(n);
    }
  }
  Shuffle(candidates, rng_);
  candidates.resize(std::min<size_t>(candidates.size(), kConglomerates));
  for (int n : candidates) conglomerate_[n] = true;
  parents_ = candidates;
}

void Network::HoldingPortfolios() {
  std::vector<int> financials;
  for (int n = kFirstBank; n <= kLastInsurer; ++n) {
    if (world_[n].active) financials.push_back(n);
  }
  for (int n = kFirstHoldingSlot; n <= kLastCompany; ++n) {
    if (!world_[n].active) continue;
    const bool flagship = n == 1499;
    const int count = flagship ? Draw(12, 14) : Draw(4, 10);
    for (int k = 0; k < count; ++k) {
      if (rng_.Rnd() < 0.12) {
        AddFrom(n, financials, 10, 30, 0);
      } else if (flagship || rng_.Rnd() < 0.35) {
        AddFrom(n, operating_, 51, 80, flagship ? 7 : 0);
      } else {
        AddFrom(n, operating_, 10, 35, 0);
      }
    }
  }
}

void Network::ConglomerateSubsidiaries() {
  for (int parent : parents_) {
    std::vector<int> smaller;
    for (int n : operating_) {
      if (world_[n].size < world_[parent].size && !conglomerate_[n]) smaller.push_back(n);
    }
    for (int k = Draw(2, 5); k > 0; --k) AddFrom(parent, smaller, 51, 90, 0);
    for (int k = Draw(0, 3); k > 0; --k) AddFrom(parent, smaller, 5, 20, 0);
  }
}

void Network::Portfolios(int first, int last, double share, int most, int maxPct) {
  for (int n = first; n <= last; ++n) {
    if (!world_[n].active || rng_.Rnd() >= share) continue;
    for (int k = Draw(1, most); k > 0; --k) AddFrom(n, operating_, 2, maxPct, 3);
  }
}

void Network::CorporateStakes() {
  for (int n : operating_) {
    if (conglomerate_[n] || world_[n].size < 5 || rng_.Rnd() >= 0.12) continue;
    for (int k = Draw(1, 2); k > 0; --k) AddFrom(n, operating_, 5, 25, 0);
  }
}

// The game values a stake at the held company's market value, which its
// first earnings draw can cut to a fraction, and issues bonds on the
// holder's net worth before that. A bank or insurer keeps each portfolio
// stake to what it can lose: a bank a twentieth of its cash, an insurer a
// fiftieth of its size base (measured on the held company's size base).
constexpr double kBankStakeShare = 0.05;
constexpr double kInsurerStakeShare = 0.02;
// A holding company keeps this share of its stakes' size bases in cash.
constexpr double kHoldingCashShare = 0.8;

void TrimPortfolio(World& world, Entity& holder, double capacity) {
  std::erase_if(holder.stakes, [&](Stake& s) {
    const double most = 100 * capacity / SizeBase(world[s.held]);
    s.pct = std::min(s.pct, static_cast<int>(most));
    return s.pct < 2;
  });
}

void SettleHolders(World& world) {
  for (Entity& e : world.all()) {
    if (!e.active || e.stakes.empty()) continue;
    if (e.industry == kBankIndustry) TrimPortfolio(world, e, kBankStakeShare * e.cash);
    if (e.industry == kInsurerIndustry) TrimPortfolio(world, e, kInsurerStakeShare * SizeBase(e));
    if (e.industry != kHoldingIndustry) continue;
    double held = 0;
    for (const Stake& s : e.stakes) held += 0.01 * s.pct * SizeBase(world[s.held]);
    e.cash = std::max(e.cash, std::min(static_cast<int>(kHoldingCashShare * held / 10) * 10, 99990));
  }
}

}  // namespace

void ChooseStakes(World& world, tess::Rng& rng) {
  Network network(world, rng);
  network.Conglomerates();
  network.HoldingPortfolios();
  network.ConglomerateSubsidiaries();
  network.Portfolios(kFirstInsurer, kLastInsurer, 0.75, 10, 9);  // insurers
  network.Portfolios(kFirstBank, kLastBank, 0.35, 4, 6);    // banks
  network.CorporateStakes();
  SettleHolders(world);
}

}  // namespace worldgen
