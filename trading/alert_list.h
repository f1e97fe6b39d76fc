// The alert records and the alert types, shared by the entry loop, its
// dialog and the checks.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

inline constexpr int32_t kStockAlertChoice = 3001;  // "a stock" in the dialog; never stored
inline constexpr int32_t kFirstOtherAlert = 3002;
inline constexpr int32_t kIndexAlert = 3009;
inline constexpr int32_t kFirstRateAlert = 3010;
inline constexpr int32_t kGdpAlert = 3013;
inline constexpr int32_t kAlertSlots = 100;

// A break inside an alert's message box.
inline const std::string kAlertBreak = "\r\r";

// One stored alert.
struct AlertRecord {
  int32_t code = 0;    // the company, or 3002..3013
  int32_t player = 0;  // who set it
  std::string dir;     // "UP" or "DN"
  double target = 0;   // stock alerts: in MktValue units; others: the level itself
  int32_t quarter = 0;
  int32_t year = 0;    // the year it expires
  int32_t tick = 0;
};

AlertRecord ParseAlert(const std::string& record);
std::string AlertText(const AlertRecord& a);

// The last entry every pass covers: the count in entry 0, at most 100.
int32_t AlertPassEnd(GameState& g);
// The lowest empty entry of 1..100; 0 when all are taken.
int32_t FreeAlertSlot(GameState& g);
// Stores a new alert in the lowest empty entry and counts it in entry 0.
void StoreAlert(GameState& g, const AlertRecord& a);

// A commodity, crypto, index, rate or GDP alert (codes 3002..3013).
struct AlertType {
  const char* option;  // the dialog's option text
  const char* name;    // in the entry's texts
  const char* label;   // in the notice
  const char* unit;    // "per ..." in the notice
  const char* kind;    // the notice's heading
};
const AlertType& OtherAlertType(int32_t code);
// The dialog's option text for codes 3002..3013.
std::string AlertOption(int32_t code);
// The current value an alert of that code watches. The GDP growth rate is
// compared rounded to one decimal (`at_check`), but shown as it stands when
// the alert is set.
double AlertValue(GameState& g, int32_t code, bool at_check);
// Whether the level of the alert has been reached.
bool AlertReached(GameState& g, const AlertRecord& a);

}  // namespace tess
