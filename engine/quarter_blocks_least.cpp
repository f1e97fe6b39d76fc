// Placeholders until the blocks are built: each records its name and does
// nothing else.
#include "engine/quarter_blocks.h"

namespace tess {
namespace {

void Record(GameState& g, const char* block) { RecordCall(g, block); }

}  // namespace

void InsurerBlock(GameState& g, TickContext&) { Record(g, "InsurerBlock"); }

}  // namespace tess
