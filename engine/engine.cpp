#include "engine/engine.h"

#include <system_error>

Engine::Engine(const TableMemory& memory, const SettingsValues& settings, const ClickPoints& points,
               RandomSource& random)
    : memory_(memory), settings_(settings), points_(points), random_(random) {}

Engine::~Engine() {
  if (searchThread_.joinable())
    searchThread_.join();
}

SearchInputs Engine::CaptureInputs(const TableMemory& memory, const TableRecord& record,
                                   const GameOptions& options, const ClickPoints& points) {
  SearchInputs in;
  in.hand = memory.myHand;
  in.upcard = memory.upcard;
  in.upcardPassed = memory.upcardPassed;
  in.lastTaken = memory.lastTaken;
  in.helpList = memory.helpList;
  in.record = record;
  in.knockLimit = memory.knockLimit;
  in.stockPoint = points.stockPoint;
  in.knockPoint = points.knockPoint;
  in.deck = memory.deck;
  in.options = options;
  in.discardHistory = memory.discardHistory;
  in.opponentTaken = memory.opponentTaken;
  in.opponentDiscards = memory.opponentDiscards;
  in.opponentKnocksEarly = memory.opponentStyle.KnocksEarlyOdds();
  in.opponentKeepsOuts = memory.opponentStyle.KeepsOutsOdds(memory.opponentDiscards);
  return in;
}

SearchInputs Engine::Capture(const TableRecord& record) const {
  return CaptureInputs(memory_, record, GameOptions::From(settings_), points_);
}

HintList Engine::GetHints(const TableRecord& record) {
  const bool thinking = IsThinking();
  if (!thinking)
    captured_ = Capture(record);

  const bool changed = captured_.hand.size() != lastHandSize_ ||
                       !captured_.upcard.IsSameCard(lastUpcard_) ||
                       captured_.record != lastProcessedRecord_ || recomputeRequested_;
  recomputeRequested_ = false;

  for (int position = 0; position <= kLastButtonPosition; ++position) {
    if (IsSet(record, position)) {
      lastProcessedRecord_.clear();
      ResetResults();
      return {position};
    }
  }

  if (!thinking && changed) {
    lastProcessedRecord_ = captured_.record;
    lastHandSize_ = captured_.hand.size();
    lastUpcard_ = captured_.upcard;
    ResetResults();
    StartSearch();
    return {};  // the result points were just reset
  }

  const Point move = ResultPoint(0);
  if (move.x >= 0 && move.y >= 0)
    return {kSearchedMove};
  if (move == kPassMove)
    return {kPassButton};
  return {};
}

void Engine::ResetResults() {
  std::lock_guard lock(resultsMutex_);
  ++generation_;
  result0_ = result1_ = kNoMove;
}

void Engine::StartSearch() {
  if (searchThread_.joinable())
    searchThread_.join();  // finished: the flag was down
  unsigned generation;
  {
    std::lock_guard lock(resultsMutex_);
    generation = generation_;
  }
  thinking_.store(true, std::memory_order_release);
  try {
    searchThread_ = std::thread([this, inputs = captured_, generation] {
      random_.SeedWithTime();
      Publish(Search(inputs, random_), generation);
      thinking_.store(false, std::memory_order_release);
    });
  } catch (const std::system_error&) {
    thinking_.store(false, std::memory_order_release);
  }
}

void Engine::Publish(const SearchOutcome& outcome, unsigned generation) {
  std::lock_guard lock(resultsMutex_);
  if (generation == generation_) {
    result1_ = outcome.result1;
    result0_ = outcome.result0;
  }
  if (outcome.displayRebuilt) {
    displayList_ = outcome.display;
    shownDeadwood_ = outcome.shownDeadwood;
  }
}

Point Engine::ResultPoint(int which) const {
  std::lock_guard lock(resultsMutex_);
  return which == 0 ? result0_ : result1_;
}

CardList Engine::DisplayList() const {
  std::lock_guard lock(resultsMutex_);
  return displayList_;
}

int Engine::ShownDeadwood() const {
  std::lock_guard lock(resultsMutex_);
  return shownDeadwood_;
}

void Engine::ClearShownDeadwood() {
  std::lock_guard lock(resultsMutex_);
  shownDeadwood_ = 0;
}
