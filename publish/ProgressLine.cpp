/*
 * Update draws the line when enough time has passed since the start and since the last drawing,
 * and Clear removes it; FShown tells both whether it is on the screen. Where nothing was drawn,
 * nothing is written either, not even the escape sequence.
 */
#include "publish/ProgressLine.h"

#include <cmath>
#include <ostream>

namespace {

using namespace std::chrono_literals;

constexpr auto ShownAfter = 1s;
constexpr auto RedrawnEvery = 100ms;
// Back to the line's start, and the line cleared to its end.
const char* const ClearLine = "\r\033[K";

}  // namespace

TProgressLine::TProgressLine(std::ostream& Err, bool Terminal, size_t Total, TClock Clock)
    : FErr(Err),
      FTerminal(Terminal),
      FTotal(Total),
      FClock(Clock ? std::move(Clock) : TClock([] { return std::chrono::steady_clock::now(); })),
      FStart(FClock()) {}

TProgressLine::~TProgressLine() { Clear(); }

std::string TProgressLine::Text(size_t Done, size_t Total, double Seconds) {
  std::string Line = std::to_string(Done) + "/" + std::to_string(Total) + " pages";
  // With no page done the rate would be zero and the time left a division by it. Done must not
  // exceed Total, as their difference is unsigned.
  if (Done == 0 || Seconds <= 0) return Line;
  const double Rate = static_cast<double>(Done) / Seconds;
  Line += ", " + std::to_string(static_cast<long long>(std::llround(Rate))) + " pages/s";
  const double Left = static_cast<double>(Total - Done) / Rate;
  Line += ", " + std::to_string(static_cast<long long>(std::ceil(Left))) + " s left";
  return Line;
}

void TProgressLine::Update(size_t Done) {
  if (!FTerminal) return;
  const auto Now = FClock();
  // After Clear, FShown is false and the next call draws at once, without waiting out the
  // interval.
  if (Now - FStart < ShownAfter || (FShown && Now - FLastDrawn < RedrawnEvery)) return;
  const double Seconds = std::chrono::duration<double>(Now - FStart).count();
  FErr << ClearLine << Text(Done, FTotal, Seconds) << std::flush;
  FShown = true;
  FLastDrawn = Now;
}

void TProgressLine::Clear() {
  if (!FShown) return;
  FErr << ClearLine << std::flush;
  FShown = false;
}
