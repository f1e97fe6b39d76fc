// The toolkit's and the display's own functions, looked up in the libraries
// the toolkit has loaded already: building needs none of their headers, and
// where a function is not there (another toolkit or display) it is simply not
// used.
#pragma once

#include <dlfcn.h>

namespace tess::platform::wx {

template <typename Function>
Function Lookup(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

}  // namespace tess::platform::wx
