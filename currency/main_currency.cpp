// The currency picker program (started as CURRENCY.EXE).
#include "currency/picker.h"
#include "platform/platform.h"
#include "platform/wx/wx_main.h"

int main(int argc, char** argv) {
  return tess::platform::wx::RunWxProgram(argc, argv, [](tess::platform::Platform& platform) {
    tess::currency::CurrencyMain(*platform.ui, platform.command_tail);
    return 0;
  });
}
