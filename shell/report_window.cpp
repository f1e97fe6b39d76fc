/*
 * Empty bodies behind the report window's interface: nothing is shown or printed, and
 * ParseLinkCode returns 0 for every code.
 */
#include "shell/report_window.h"

namespace tess {

void ShowReport(GameState& g) { (void)g; }
void ShowReportWindow(GameState& g, platform::FormHandle parent) { (void)g; (void)parent; }
int32_t ParseLinkCode(GameState& g, const std::string& code) { (void)g; (void)code; return 0; }
void PrintReport(GameState& g) { (void)g; }

}  // namespace tess
