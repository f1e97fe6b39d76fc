// The lawsuit module: started by the game with the program folder as its
// argument, it decides the antitrust suit waiting in the folder's exchange
// file and ends. A window opens only when there is a notice to show.
#include <string>

#include "core/rng.h"
#include "lawsuit/module.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "platform/wx/wx_main.h"

int main(int argc, char** argv) {
  std::string tail;
  for (int i = 1; i < argc; ++i) tail += (i > 1 ? " " : "") + std::string(argv[i]);
  tess::platform::RealClock clock;
  const double seconds = clock.SecondsSinceMidnight();
  tess::Rng rng(static_cast<uint32_t>(seconds * 1000));
  const auto boxes = tess::lawsuit::RunLawsuit(tail, rng, seconds);
  if (boxes.empty()) return 0;
  return tess::platform::wx::RunWxProgram(argc, argv, [&boxes](tess::platform::Platform& platform) {
    for (const auto& box : boxes) platform.ui->MessageBox(box);
    return 0;
  });
}
