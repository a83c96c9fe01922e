#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/move_search.h"

using HintList = std::vector<int>;

// Where the engine's clicks for the stock and the KNOCK button go; kept by the game locator.
struct ClickPoints {
  Point stockPoint;
  Point knockPoint;
};

// The engine's entry point: a table state record in, a hint list out, never blocking. A changed
// table starts a move search on its own thread; the caller polls IsThinking() and asks again.
class Engine {
 public:
  Engine(const TableMemory& memory, const SettingsValues& settings, const ClickPoints& points,
         RandomSource& random);
  virtual ~Engine();  // waits for a running search: it must not outlive what it reads
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // User-interface thread only.
  HintList GetHints(const TableRecord& record);
  void RequestRecompute() { recomputeRequested_ = true; }

  bool IsThinking() const { return thinking_.load(std::memory_order_acquire); }
  Point ResultPoint(int which) const;
  // The hand as melds and deadwood, and the user's deadwood, from the last search.
  CardList DisplayList() const;
  int ShownDeadwood() const;
  // A new deal: the user has no deadwood to show until the next search.
  void ClearShownDeadwood();

  // One move search on the calling thread (the search thread runs it on the captured inputs):
  // the standard search, or the strong one when the options ask for it.
  static SearchOutcome Search(const SearchInputs& inputs, RandomSource& random);
  // What a search reads, taken from the table memory at the start of a search.
  static SearchInputs CaptureInputs(const TableMemory& memory, const TableRecord& record,
                                    const GameOptions& options, const ClickPoints& points);

 private:
  SearchInputs Capture(const TableRecord& record) const;
  void ResetResults();
  void StartSearch();
  void Publish(const SearchOutcome& outcome, unsigned generation);

  const TableMemory& memory_;
  const SettingsValues& settings_;
  const ClickPoints& points_;
  RandomSource& random_;

  SearchInputs captured_;
  TableRecord lastProcessedRecord_;
  std::size_t lastHandSize_ = 0;
  CCard lastUpcard_;
  bool recomputeRequested_ = false;

  std::atomic<bool> thinking_{false};
  std::thread searchThread_;

  // Result points, display list and shown deadwood are replaced whole under this lock. A search
  // whose results were withdrawn (a button came up meanwhile) no longer stores its points.
  mutable std::mutex resultsMutex_;
  unsigned generation_ = 0;
  Point result0_ = kNoMove;
  Point result1_ = kNoMove;
  CardList displayList_;
  int shownDeadwood_ = 0;
};
