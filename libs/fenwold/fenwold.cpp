// The library's exports over one process-wide session.
#include "libs/fenwold/fenwold.h"

#include <string>

#include "libs/fenwold/hiscore.h"

namespace {

// Built on first use and kept until exit, so the host's pointers and the mark of an offered score
// last between calls.
tess::fenwold::Session& ProcessSession() {
  static tess::fenwold::Session session;
  return session;
}

}  // namespace

extern "C" int32_t HiScore(int64_t score, tess::platform::ByteString name,
                           tess::platform::ByteString folder) {
  // Both texts are taken before FreeBytes releases their strings.
  const std::string who = tess::platform::BytesText(name);
  const std::string where = tess::platform::BytesText(folder);
  tess::platform::FreeBytes(name);
  tess::platform::FreeBytes(folder);
  return tess::fenwold::OfferScore(ProcessSession(), score, who, where);
}

// Only the pointers are kept, so both objects must outlive later HiScore calls.
extern "C" void HiScoreHost(tess::platform::Ui* ui, tess::platform::Clock* clock) {
  ProcessSession().ui = ui;
  ProcessSession().clock = clock;
}
