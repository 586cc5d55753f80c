#include "explorer/explorer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <set>
#include <stdexcept>
#include <unordered_set>

#include "board/screen_places.h"
#include "classic/classic_books.h"
#include "crosses/crosses_books.h"
#include "giveaway/giveaway_books.h"

namespace velmaro::explore {
namespace {

struct Candidate {
  double value;
  Exact weight;  // the length of its interval
  bool onThreshold = false;
};

// A run's weight: [0] its probability, [n] the weight of its ways with n
// draws exactly on a threshold (see Outcome::atThresholds).
using Weight = std::vector<Exact>;

void times(Weight& w, const Candidate& c) {
  if (c.onThreshold)
    w.insert(w.begin(), Exact(0));
  else
    for (Exact& x : w) x *= c.weight;
}

void addInto(Weight& into, const Weight& w) {
  if (into.size() < w.size()) into.resize(w.size());
  for (std::size_t i = 0; i < w.size(); ++i) into[i] += w[i];
}

// The decimal fraction that a threshold stands for: the shortest one, of at
// most nine places, that reads back as the same double.
Exact exactDecimal(double t) {
  long long scale = 1;
  for (int places = 0; places <= 9; ++places, scale *= 10) {
    const double n = std::round(t * static_cast<double>(scale));
    if (n / static_cast<double>(scale) == t) {
      return Exact(static_cast<long long>(n), scale);
    }
  }
  throw std::logic_error("threshold " + std::to_string(t) + " is no short decimal");
}

// One value inside each interval between the thresholds, weighted by its
// length, and each threshold itself, weighted 0.
std::vector<Candidate> representatives(std::vector<double> thresholds) {
  std::sort(thresholds.begin(), thresholds.end());
  thresholds.erase(std::unique(thresholds.begin(), thresholds.end()), thresholds.end());
  std::vector<Candidate> out;
  double low = 0;
  Exact exactLow = 0;
  for (double t : thresholds) {
    const Exact exactT = exactDecimal(t);
    out.push_back({(low + t) / 2, exactT - exactLow});
    out.push_back({t, 0, true});
    low = t;
    exactLow = exactT;
  }
  out.push_back({(low + 1) / 2, 1 - exactLow});
  return out;
}

const Book& bookOf(const GameState& s) {
  const bool a = s.opener == 1;
  switch (s.mode) {
    case 1: return a ? kClassicBookA : kClassicBookB;
    case 2: return a ? kGiveawayBookA : kGiveawayBookB;
    default: return a ? kCrossesBookA : kCrossesBookB;
  }
}

struct ReachedEntry {};  // thrown to stop a run at the first draw of a later book entry

// Serves a fixed script of draws, then opens a choice point at each further
// draw, with the values that draw can usefully take.
class ExplorerRandom final : public RandomSource {
 public:
  struct Choice {
    std::vector<Candidate> candidates;
    std::size_t index = 0;
  };

  ExplorerRandom(const GameState& form, std::vector<Choice>& choices) : form_(form), choices_(choices) {}

  void start(const std::vector<double>* script, int resumeAt, bool opening) {
    script_ = script;
    resumeAt_ = resumeAt;
    opening_ = opening;
    served_ = 0;
    lastPattno_ = -1;
    inEntry_ = 0;
    facts = {};
  }

  double random() override {
    const std::size_t i = served_++;
    const Book& book = bookOf(form_);
    const int pattno = form_.pattno;
    const bool newEntry = pattno != lastPattno_;
    inEntry_ = newEntry ? 0 : inEntry_ + 1;
    lastPattno_ = pattno;
    const bool inBook = !opening_ && pattno >= 1 && pattno <= book.entries();
    if (!opening_ && !inBook) facts.randomMove = true;

    const std::size_t scripted = script_->size();
    if (i < scripted) return (*script_)[i];
    const std::size_t c = i - scripted;
    if (c < choices_.size()) return choices_[c].candidates[choices_[c].index].value;
    if (!opening_ && newEntry && pattno > resumeAt_) throw ReachedEntry{};

    std::vector<double> thresholds;
    if (opening_) {
      thresholds = i == 0   ? std::vector<double>{0.35}
                   : i == 1 ? std::vector<double>{0.25, 0.5, 0.75}
                            : std::vector<double>{0.5};
    } else if (inBook) {
      for (const Alternative& alt : book.entry(pattno))
        if (alt.drawCount > inEntry_) thresholds.push_back(alt.draws[inEntry_].threshold);
    } else {
      thresholds = {0.5};  // the random move's direction and cells
    }
    choices_.push_back({representatives(thresholds)});
    return choices_.back().candidates[0].value;
  }
  void randomize() override {}

  Facts facts;

 private:
  const GameState& form_;
  std::vector<Choice>& choices_;
  const std::vector<double>* script_ = nullptr;
  int resumeAt_ = 0;
  bool opening_ = false;
  std::size_t served_ = 0;
  int lastPattno_ = -1;
  int inEntry_ = 0;
};

// A game on a recording window, set to a position before every run.
struct Table {
  std::vector<ExplorerRandom::Choice> choices;
  RecordingWindow window;
  TForm1 form;
  ExplorerRandom chance;

  Table() : form(window, chance), chance(form, choices) { form.FormCreate(); }

  void setUp(const Position& p) {
    static_cast<GameState&>(form) = p.state;
    window = p.window;
  }
  Position position() const { return {form, window}; }
};

std::string stateKey(const GameState& s) {
  std::string key;
  key += static_cast<char>(s.mode);
  key += static_cast<char>(s.opener);
  for (int k = 1; k <= 9; ++k) key += static_cast<char>('0' + s.board[k]);
  for (int k = 1; k <= 9; ++k) key += static_cast<char>('0' + s.pboard[k]);
  return key;
}

// Runs `act` from `from` under every distinct behaviour of the draws.
std::vector<Outcome> outcomesOf(const Position& from, const std::function<void(TForm1&)>& act, bool opening) {
  static thread_local Table table;
  struct Pending {
    std::vector<double> script;
    Weight weight;
  };
  // Runs stopped at the first draw of an entry, by entry; the same game
  // state there means the same future, whatever drew the way there.
  std::map<int, std::map<std::string, Pending>> pending;
  pending[0][""] = {{}, Weight{1}};
  std::map<std::string, std::pair<Outcome, Weight>> outcomes;

  while (!pending.empty()) {
    const int resumeAt = pending.begin()->first;
    auto batch = std::move(pending.begin()->second);
    pending.erase(pending.begin());
    for (auto& [unused, item] : batch) {
      table.choices.clear();
      for (;;) {
        table.setUp(from);
        table.chance.start(&item.script, resumeAt, opening);
        Weight weight = item.weight;
        bool stopped = false;
        try {
          act(table.form);
        } catch (const ReachedEntry&) {
          stopped = true;
        }
        for (const auto& c : table.choices) times(weight, c.candidates[c.index]);
        if (stopped) {
          std::vector<double> script = item.script;
          for (const auto& c : table.choices) script.push_back(c.candidates[c.index].value);
          GameState at = table.form;
          at.patt1 = at.patt2 = at.patt3 = PatternRow{};
          at.templ = {};
          at.ptempl = {};
          at.nomatch = 0;
          const std::string key = keyOf(table.position()) + static_cast<char>(at.pattno);
          auto [it, fresh] = pending[at.pattno].try_emplace(key, Pending{std::move(script), {}});
          addInto(it->second.weight, weight);
        } else {
          Position reached = table.position();
          const std::string key = keyOf(reached) + (table.chance.facts.randomMove ? "r" : "");
          auto [it, fresh] =
              outcomes.try_emplace(key, Outcome{reached, 0.0, table.chance.facts, Exact(0), {}}, Weight{});
          addInto(it->second.second, weight);
        }
        // The next behaviour: advance the last choice that has values left.
        while (!table.choices.empty() && table.choices.back().index + 1 == table.choices.back().candidates.size())
          table.choices.pop_back();
        if (table.choices.empty()) break;
        ++table.choices.back().index;
      }
    }
  }
  std::vector<Outcome> out;
  for (auto& [key, reached] : outcomes) {
    auto& [o, weight] = reached;
    o.exact = weight[0];
    o.probability = o.exact.toDouble();
    o.atThresholds.assign(weight.begin() + 1, weight.end());
    out.push_back(std::move(o));
  }
  return out;
}

}  // namespace

std::string keyOf(const Position& p) {
  return stateKey(p.state) + p.window.screen() + "|" + p.window.label() + (p.window.button3() ? "+" : "-");
}

IntBoard cellsOf(const Position& p) {
  IntBoard cells;
  for (int k = 1; k <= 9; ++k) cells[k] = p.state.mode == 2 ? p.state.pboard[k] : p.state.board[k];
  return cells;
}

Position newGame(Variant variant) {
  RecordingWindow window;
  ScriptedRandom chance;
  TForm1 form(window, chance);
  form.FormCreate();
  form.FormPaint();
  switch (variant) {
    case Variant::kClassic: form.Button1Click(); break;
    case Variant::kGiveaway: form.Button2Click(); break;
    case Variant::kCrosses: form.Button4Click(); break;
  }
  return {form, window};
}

std::vector<Outcome> afterPass(const Position& from) {
  return outcomesOf(
      from, [](TForm1& f) { f.Button3Click(); }, from.state.mode == 1);
}

std::vector<Outcome> afterClick(const Position& from, int k) {
  return outcomesOf(
      from, [k](TForm1& f) { f.FormMouseDown(pressPointOf(k).x, pressPointOf(k).y); }, false);
}

void forEachMove(Variant variant,
                 const std::function<void(const Position& from, int k, const std::vector<Outcome>&)>& visit) {
  const Position start = newGame(variant);
  std::unordered_set<std::string> seen{keyOf(start)};
  std::deque<Position> todo{start};
  auto enqueue = [&](const std::vector<Outcome>& outcomes) {
    for (const Outcome& o : outcomes)
      if (seen.insert(keyOf(o.position)).second) todo.push_back(o.position);
  };
  const std::vector<Outcome> passed = afterPass(start);
  visit(start, 0, passed);
  enqueue(passed);
  while (!todo.empty()) {
    const Position p = std::move(todo.front());
    todo.pop_front();
    const IntBoard cells = cellsOf(p);
    for (int k = 1; k <= 9; ++k) {
      if (cells[k] != kEmpty) continue;
      const std::vector<Outcome> outcomes = afterClick(p, k);
      visit(p, k, outcomes);
      enqueue(outcomes);
    }
  }
}

}  // namespace velmaro::explore
