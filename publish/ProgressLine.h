// The progress of a long run on a terminal: one line on standard error, updated in place, with
// the pages done, of how many, the rate and the time left. It appears only once the run has
// taken a second, and never when standard error is not a terminal (a log keeps no progress).
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

class TProgressLine {
 public:
  using TClock = std::function<std::chrono::steady_clock::time_point()>;
  // Terminal: whether Err is a terminal; without one the line does nothing. Clock is the time
  // (the steady clock unless a test gives another).
  TProgressLine(std::ostream& Err, bool Terminal, size_t Total, TClock Clock = {});
  ~TProgressLine();
  TProgressLine(const TProgressLine&) = delete;
  TProgressLine& operator=(const TProgressLine&) = delete;

  // Done of Total have ended: redraws the line, at most ten times a second.
  void Update(size_t Done);
  // Takes the line away, so that a message can be printed; the next Update draws it again.
  void Clear();

  // "412/1000 pages, 205 pages/s, 3 s left".
  static std::string Text(size_t Done, size_t Total, double Seconds);

 private:
  std::ostream& FErr;
  bool FTerminal;
  size_t FTotal;
  TClock FClock;
  std::chrono::steady_clock::time_point FStart, FLastDrawn;
  bool FShown = false;
};
