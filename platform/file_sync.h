// Flushing a written file to disk before it replaces the old one.
#pragma once

namespace tess::platform {

// Flushes an open file to disk and closes it, whether or not the flush
// succeeds; returns the errno of the first failure, or 0.
int SyncAndClose(int fd);

}  // namespace tess::platform
