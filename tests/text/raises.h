// Expects `body` to raise the run-time error `expected_number`.
#pragma once

#include <gtest/gtest.h>

#include "core/errors.h"

// Runs the statement in a try block and records a non-fatal failure when nothing is thrown or the
// number differs, so the test carries on. Exceptions of other types pass through to the caller.
#define EXPECT_RAISES(expected_number, body)                                  \
  do {                                                               \
    try {                                                            \
      body;                                                          \
      ADD_FAILURE() << #body << " raised nothing";                   \
    } catch (const ::tess::RuntimeError& e) {                        \
      EXPECT_EQ(e.number(), (expected_number)) << #body << ": " << e.what();  \
    }                                                                \
  } while (0)
